// The dream ("StoryScene"): the rows of the day's memory table for the current scenario, one per
// tap: lines in the text panel, pictures that cross-fade in their frame, music changes, and at the
// end an event that decides where the story goes next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/AudioDialog.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/main/MainDialogs.hpp"
#include "game/main/MsgPanel.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class StoryController : public _BaseController {
    CORVANE_COMPONENT(StoryController)
public:
    static constexpr std::string_view WIKI_IMAGE_PATH = "Textures/Wiki/";
    static constexpr std::string_view IMAGE_BLACK = "black";
    static constexpr std::string_view BGM_STOP = "stop";
    static constexpr std::string_view LAYOUT_CENTER = "center";
    static constexpr std::string_view LOG_TYPE_DREAM = "dream_text";

    // The frame around the picture; the canvas group on its object fades frame and picture.
    Ref<Image> imgFrame;
    Ref<Image> imgStory;
    Ref<MsgPanel> msgPanel;
    Ref<OptionPanel> otherDialog;
    // The scene's tap area, and the button that opens the option panel.
    Ref<Button> tapArea;
    Ref<Button> btnOption;
    Ref<AudioDialog> audioDialog;

    std::vector<FileContentEntity> listWiki;
    int index = 0;
    std::string topicId;
    bool nextLock = false;

    void reflect(Reflector& r) override;

    // The memory table `file`, only its rows for the current scenario's progress, in table order.
    static std::vector<FileContentEntity> loadWikiFile(const std::string& file);
    // English and Russian set the panel's text larger, in a taller box.
    static void fitPanelTextToLanguage(Text& text);

    void nextStep();
    void replay();
    void hideSketch(const FileContentEntity& row);
    void showImage(const FileContentEntity& row);
    void fireEvent(const std::string& eventId);

    void goMainScene();
    void goTitleScene();
    void goEndingScene();
    void goTitleSceneLong();
    // The option panel: game time stops while it is open.
    void showOptionPanel();
    void closeOptionPanel();

protected:
    void start() override;

private:
    void showRowText(const FileContentEntity& row, const std::string& text);
    SequenceRef newTransition();
    void wireOptionPanel();
    bool optionPanelOpen() const;

    SequenceRef transition_;
};

}  // namespace corvane
