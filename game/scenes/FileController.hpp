// The file screen ("FileScene"): the documents of the file index that the story has reached; one
// opens in the phone laid over this screen, and a read document's label takes its own colour.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/FileEntity.hpp"
#include "game/util/AlertDialog.hpp"
#include "game/util/BaseController.hpp"
#include "game/util/ConfirmDialog.hpp"

namespace corvane {

class FileController : public _BaseController {
    CORVANE_COMPONENT(FileController)
public:
    static constexpr std::string_view INDEX_ROOT = "index_root";

    Ref<GameObject> contents;
    Ref<AlertDialog> alertDialog;
    Ref<ConfirmDialog> confirmDialog;
    std::vector<FileEntity> fileEntityList;
    std::string fileItemTemplate = "Templates/Collection/FileItem";
    Ref<Text> titleText;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    // The index `id` under "File/", every row.
    static std::vector<FileEntity> loadFileListItem(const std::string& id);
    // The rows the furthest progress has reached.
    static std::vector<FileEntity> reachedFiles(std::vector<FileEntity> list);

    void showFileList(const std::string& id);
    void onClickFileItem(const FileEntity& e);
    void openFile(const FileEntity& e);
    void goSetting();

protected:
    void start() override;
};

}  // namespace corvane
