// The dream's rows, picture transitions and closing events; see StoryController.hpp.
#include "game/scenes/StoryController.hpp"

#include <charconv>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {
namespace {

constexpr double kSketchOut = 0.5;
constexpr double kImageOut = 0.5;
constexpr double kImageIn = 0.5;
// Longer than the picture's own fade in, which it accompanies: a change of picture takes 0.5 out
// and then the longer of 0.5 and 1.0, so its text starts at about 1.5.
constexpr double kFrameIn = 1.0;
// English-type lines are longer: a taller text area, a smaller size, single spacing.
constexpr float kEnglishTextGrow = 50;
// Half of the growth: in a box pivoted at its centre, 50 more height adds 25 above and 25 below,
// and moving it down by 25 keeps the top edge in place.
constexpr float kEnglishTextDrop = 25;
constexpr int kEnglishFontSize = 32;
constexpr float kEnglishLineSpacing = 1;
// The part before the colon in an event such as "setDirectDay:5"; fireEvent() reads the day from
// the rest.
constexpr std::string_view kSetDirectDay = "setDirectDay";

void fadeTo(const std::string& scene, float interval) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(scene, interval);
}

// Null covers both a missing image and an image without a group, so callers need one test before
// they fade.
CanvasGroup* groupOf(Image* image) { return image ? image->gameObject().getComponent<CanvasGroup>() : nullptr; }

}  // namespace

CORVANE_REGISTER_COMPONENT(StoryController);

void StoryController::reflect(Reflector& r) {
    r.field("imgFrame", imgFrame);
    r.field("imgStory", imgStory);
    r.field("msgPanel", msgPanel);
    r.field("otherDialog", otherDialog);
    r.field("audioDialog", audioDialog);
    r.field("tapArea", tapArea);
    r.field("btnOption", btnOption);
}

// Without a current scenario the list is empty and nextStep() finds no row to show.
std::vector<FileContentEntity> StoryController::loadWikiFile(const std::string& file) {
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    if (!scenario) {
        LogUtils::warning("StoryController: no current scenario, so no dream rows for {}", file);
        return {};
    }
    std::vector<FileContentEntity> rows = FileContentEntity::loadMemoryTable(file);
    // With progress 2, rows of modes 1, 2, 2, 3 leave the two middle ones, still in table order.
    std::erase_if(rows, [progress = scenario->progress](const FileContentEntity& row) { return row.mode != progress; });
    return rows;
}

// Meant to run once for a text: the height is added to and the position shifted, so a second call
// would grow the box by another 50 and lower it by another 25.
void StoryController::fitPanelTextToLanguage(Text& text) {
    if (!LangCustomUtils::isAdjustTypeEnglish()) return;
    if (auto* rect = text.gameObject().getComponent<RectTransform>()) {
        rect->sizeDelta.y += kEnglishTextGrow;
        rect->setAnchoredPosition(rect->anchoredPosition() - glm::vec2(0, kEnglishTextDrop));
    }
    text.fontSize = kEnglishFontSize;
    text.lineSpacing = kEnglishLineSpacing;
}

void StoryController::start() {
    if (MsgPanel* panel = msgPanel.get()) {
        Text* text = panel->text.get();
        LangUtils::applyFont(text, LangUtils::FONTTYPE::SERIOUS);
        if (text) fitPanelTextToLanguage(*text);
    }
    if (Button* b = tapArea.get()) b->onClick.connect([this] { nextStep(); });
    LangUtils::applyFont(btnOption.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnOption.get(), LangUtils::KEY::TITLE_BTN_OPTION);
    if (Button* b = btnOption.get()) b->onClick.connect([this] { showOptionPanel(); });
    wireOptionPanel();
    if (AudioDialog* dialog = audioDialog.get()) dialog->setup();

    // The saved day and round choose the table. Its name is kept in topicId because fireEvent()
    // names it when an event can't be read.
    topicId = ScenarioLayout::memoryTableName(PrefUtils::loadDay(), PrefUtils::loadRound());
    listWiki = loadWikiFile(topicId);

    if (Image* story = imgStory.get()) {
        story->preserveAspect = true;
        TobelUtils::applyImageToAlpha(story);
    }
    // The frame starts transparent, so the first picture brings it in through showImage().
    if (CanvasGroup* frame = groupOf(imgFrame.get())) frame->alpha = 0;

    // Asks for the first row without waiting for a tap. The rows must be loaded and the frame
    // transparent by now, because that row may already start a transition.
    nextStep();

    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    if (OptionPanel* panel = otherDialog.get()) {
        panel->hide();
        panel->setBtnDrawStop(false);
        // wireOptionPanel() gives this entry no action, so its button is taken away in this scene.
        if (Button* gallery = panel->entry(OptionPanel::Entry::Gallary)) gallery->gameObject().setActive(false);
    }
}

// Connects the entries this scene uses. An entry without a button is skipped, and without a panel
// nothing is connected.
void StoryController::wireOptionPanel() {
    OptionPanel* panel = otherDialog.get();
    if (!panel) return;
    using Entry = OptionPanel::Entry;
    const auto connect = [panel](Entry which, std::function<void()> action) {
        if (Button* b = panel->entry(which)) b->onClick.connect(std::move(action));
    };
    // showOptionPanel() set the time scale to 0, and this way out does not pass through
    // closeOptionPanel(), so the scale is put back here before the scene change.
    connect(Entry::Title, [this] {
        world().setTimeScale(1);
        goTitleScene();
    });
    connect(Entry::Sound, [this] {
        if (AudioDialog* dialog = audioDialog.get()) dialog->Show();
    });
    // The additive load lays the log over the dream, which stays loaded with its place in the
    // rows.
    connect(Entry::Log, [this] { world().loadScene("LogScene", LoadSceneMode::Additive); });
    connect(Entry::Close, [this] { closeOptionPanel(); });
}

void StoryController::showOptionPanel() {
    world().setTimeScale(0);
    if (OptionPanel* panel = otherDialog.get()) panel->show();
}

void StoryController::closeOptionPanel() {
    world().setTimeScale(1);
    if (OptionPanel* panel = otherDialog.get()) panel->hide();
}

// The active state of the panel's object serves as the open flag, so there is no second flag to
// keep in step with show() and hide(). A missing panel counts as closed.
bool StoryController::optionPanelOpen() const {
    const OptionPanel* panel = otherDialog.get();
    return panel && panel->gameObject().activeSelf();
}

// The gate in front of replay(). Taps are dropped while nextLock is set, so a row whose picture is
// still fading can't be overtaken by the next one.
void StoryController::nextStep() {
    // A tap beside the open option panel is not a tap on the dream.
    if (nextLock || optionPanelOpen()) return;
    // After the last row has been taken, index equals the size, yet its message may still be in
    // writing; this lets a tap complete it.
    const bool writing = msgPanel && !msgPanel->isFinish();
    if (index < static_cast<int>(listWiki.size()) || writing) replay();
}

// One call either completes the message being written or takes one row, never both. A row may
// carry text, a picture, music and an event, and all of them are started from the same call.
void StoryController::replay() {
    MsgPanel* panel = msgPanel.get();
    if (panel && !panel->isFinish()) {
        panel->finish();
        return;
    }
    if (index >= static_cast<int>(listWiki.size())) return;
    if (panel) {
        panel->setSpeedOrg();
        panel->clearMsg();
    }
    const FileContentEntity row = listWiki[index];
    // Moved on before the row is carried out, so during a transition index already names the row
    // to come: while row 0 fades in, it is 1.
    ++index;

    // Text goes out at once only for a row without a picture. With one, the last callback of the
    // transition shows it, so the words don't appear over the old picture.
    if (!row.text.empty() && row.image.empty()) {
        std::string text = row.text;
        if (LangCustomUtils::isAdjustTypeEnglish() && row.textLayout == LAYOUT_CENTER) text += "\n";
        showRowText(row, text);
    }
    // "black" is a command, not a picture name: it fades the frame away instead of loading
    // anything.
    if (!row.image.empty()) {
        if (row.image == IMAGE_BLACK)
            hideSketch(row);
        else
            showImage(row);
    }
    // Music changes right away, even when the row's picture is still fading.
    if (!row.bgm.empty()) {
        if (AudioManager* audio = AudioManager::Instance()) {
            if (row.bgm == BGM_STOP)
                audio->StopBGM();
            else
                audio->PlayBGM(row.bgm, AudioManager::BGM_FADE_SPEED_RATE_HIGH, true);
        }
    }
    // The event belongs to the same step as the row's other parts and needs no further tap. It
    // comes last because it may leave the scene.
    if (!row.eventId.empty()) fireEvent(row.eventId);
}

// The log gets exactly the text given to the panel, and gets it even when there is no panel.
void StoryController::showRowText(const FileContentEntity& row, const std::string& text) {
    if (MsgPanel* panel = msgPanel.get()) panel->showMsg(text, row.textLayout, row.effect);
    GameManager::addLog(LOG_TYPE_DREAM, text);
}

// Sets nextLock and leaves it set: each caller must append a callback that clears it, or taps
// would stay dead after the transition.
SequenceRef StoryController::newTransition() {
    if (MsgPanel* panel = msgPanel.get()) panel->setTapWait(false);
    nextLock = true;
    // An older sequence is killed first, so two of them never fade the same picture or frame
    // against each other.
    if (transition_) transition_->kill();
    transition_ = Sequence::create(&world());
    transition_->linkTo(this);
    return transition_;
}

// Only the frame's group is faded; the picture keeps its sprite and its own alpha. Without a group
// the sequence holds just the callback that unlocks taps and shows the text.
void StoryController::hideSketch(const FileContentEntity& row) {
    SequenceRef seq = newTransition();
    if (CanvasGroup* frame = groupOf(imgFrame.get())) seq->append(tween::canvasGroupAlpha(*frame, 0, kSketchOut));
    seq->appendCallback([this, row] {
        nextLock = false;
        showRowText(row, row.text);
    });
}

// Fades the old picture out, swaps the sprite while it is invisible, then fades the new one in
// together with the frame. Swapping any earlier would make the picture jump.
void StoryController::showImage(const FileContentEntity& row) {
    SequenceRef seq = newTransition();
    Image* story = imgStory.get();
    if (story) seq->append(tween::fade(*story, 0, kImageOut));
    // The path is built now and copied into the callback: an image "a01" gives
    // "Textures/Wiki/a01". The image is fetched again when the callback runs.
    seq->appendCallback([this, image = std::string(WIKI_IMAGE_PATH) + row.image] {
        if (Image* s = imgStory.get()) s->sprite = image;
    });
    if (story) seq->append(tween::fade(*story, 1, kImageIn));
    if (CanvasGroup* frame = groupOf(imgFrame.get())) {
        // The frame's fade joins the picture's fade in; without a picture there is nothing to
        // join, so it is appended.
        TweenPtr frameIn = tween::canvasGroupAlpha(*frame, 1, kFrameIn);
        if (story)
            seq->join(std::move(frameIn));
        else
            seq->append(std::move(frameIn));
    }
    // The lock opens just before the text starts, so the next tap can complete the writing.
    seq->appendCallback([this, row] {
        nextLock = false;
        showRowText(row, row.text);
    });
}

// Carries out a row's closing event. Saved state is written before the scene change is asked for,
// so the next scene can read it. A name that matches no branch does nothing.
void StoryController::fireEvent(const std::string& eventId) {
    if (eventId == "goNextScene") {
        if (const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario())
            PrefUtils::saveEndScenario(scenario->scenarioId);
        goMainScene();
    } else if (eventId == "goThirdTitle") {
        PrefUtils::saveDay(7);
        PrefUtils::saveRound(3);
        goTitleScene();
    } else if (eventId == "goEndRoll") {
        goEndingScene();
    } else if (eventId == "goLastDay") {
        PrefUtils::saveDay(8);
        PrefUtils::saveRound(3);
        goMainScene();
    } else if (const std::size_t colon = eventId.find(':');
               colon != std::string::npos && std::string_view(eventId).substr(0, colon) == kSetDirectDay) {
        // "setDirectDay:5" gives day 5. "setDirectDay:" has no digits and fails in from_chars,
        // while "setDirectDay:5a" stops before the "a" and fails the end check; both are logged
        // and the story stays where it is.
        const std::string_view number = std::string_view(eventId).substr(colon + 1);
        int day = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), day);
        if (error != std::errc() || end != number.data() + number.size()) {
            LogUtils::error("StoryController: {}: event \"{}\" expected a whole day number after the colon", topicId,
                            eventId);
            return;
        }
        GameManager::moveDayWithStory(day);
        goTitleSceneLong();
    }
}

void StoryController::goMainScene() { fadeTo("MainScene", 1.0f); }
void StoryController::goTitleScene() { fadeTo("TitleScene", 1.0f); }
void StoryController::goEndingScene() { fadeTo("EndingScene", 1.0f); }
void StoryController::goTitleSceneLong() { fadeTo("TitleScene", 2.0f); }

}  // namespace corvane
