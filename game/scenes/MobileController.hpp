// The phone ("MobileScene"), laid over the scene that opened it: a memory table as a thread of
// dated messages up to the story's progress, older ones dimmed, scrolled to the first current one.
// Opened with its close button hidden, it closes only once the last message has been scrolled to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class MobileController : public _BaseController {
    CORVANE_COMPONENT(MobileController)
public:
    static constexpr std::string_view SCENE_NAME = "MobileScene";

    // A message the phone shows: its place in the table, dimmed when older than the progress.
    struct Shown {
        std::size_t index = 0;
        bool older = false;
    };
    // The messages shown at progress `mode` and the first of them that is current, if any.
    struct Thread {
        std::vector<Shown> rows;
        std::optional<std::size_t> jumpTarget;  // into rows
    };

    Ref<GameObject> listView;
    Ref<GameObject> contents;
    Ref<ScrollRect> scrollRect;
    Ref<Button> btnClose;
    Ref<Image> DisplayBackImage;
    Ref<GameObject> frame;
    bool debugFlag = false;
    std::string debugString;
    std::vector<FileContentEntity> memoryItemList;
    std::string memoryItemTemplate = "Templates/Collection/MemoryItem";
    int round = 1;
    int day = 1;
    int mode = 1;
    bool loaded = false;

    void reflect(Reflector& r) override;

    // Both are read by the next opening of the phone; the file is consumed by it.
    static void setFile(const std::string& f);
    static void setCloseButtonHide(bool hide);

    static std::vector<FileContentEntity> loadFileContent(const std::string& id);
    // Rows from "Painter", rows with `pl` above 0 and rows beyond `mode` are left out.
    static Thread thread(const std::vector<FileContentEntity>& list, int mode);

    void showContentsList();
    void backScene();

protected:
    void start() override;
    void update(float dt) override;

private:
    void turnOn();
    bool scrolledToEnd() const;
    float contentHeight() const;
    float viewHeight() const;

    Ref<GameObject> jumpTarget_;
    SequenceRef screen_;
};

}  // namespace corvane
