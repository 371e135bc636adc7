// The log screen ("LogScene"), laid over the main scene: the newest lines of the play log, each
// run of one speaker's lines under one label, scrolled to the newest. Closes by unloading itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class LogSceneController : public _BaseController {
    CORVANE_COMPONENT(LogSceneController)
public:
    static constexpr std::string_view SCENE_NAME = "LogScene";

    // One row as the screen shows it.
    struct Line {
        std::string name;
        std::string msg;
        bool nameShown = true;
    };

    Ref<ScrollRect> scrollRect;
    Ref<GameObject> content;
    std::string storyLogTemplate = "Templates/Collection/StoryLog";
    Ref<Button> btnBack;
    Ref<Text> titleText;

    void reflect(Reflector& r) override;

    // The label and the shown line of an entry; none for a type the log does not show.
    static std::optional<Line> lineFor(const CutInfoEntity& entry);
    // The newest `max` entries of `log`, oldest first, with the label shown on the first line of
    // each speaker's run; entries without a row neither show nor break a run.
    static std::vector<Line> lines(const std::vector<CutInfoEntity>& log, std::size_t max);

    void createLog();
    void goBack();

protected:
    void start() override;
};

}  // namespace corvane
