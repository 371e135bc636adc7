// One row of the file screen: the document's label and its button.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/FileEntity.hpp"

namespace corvane {

class FileItem : public Component {
    CORVANE_COMPONENT(FileItem)
public:
    Ref<Text> titleText;
    Ref<Button> btn;

    void reflect(Reflector& r) override;

    void setFileEntity(const FileEntity& e);

protected:
    void awake() override;
};

}  // namespace corvane
