// The title screen's start sequence, buttons, upload and push handling; see TitleController.hpp.
#include "game/front/TitleController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TimeUtils.hpp"
#include "game/front/TitleLook.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/util/BlinkText.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/SaveNotice.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {
namespace {

constexpr float kTapGuard = 0.5f;
constexpr float kFade = 0.5f;
constexpr double kMusicDelay = 2.0;
constexpr double kLoadButtonDelay = 1.5;
constexpr double kButtonsDelay = 2.0;
constexpr double kButtonFade = 0.5;
constexpr double kPulseIn = 0.5;
constexpr double kPulseHold = 0.3;
constexpr double kPulseOut = 0.5;
constexpr float kPulseLow = 0.1f;
constexpr int kFilePromptHiddenFromDay = 7;
constexpr int kRussianLoadLabelSize = 46;

// Gives null both for a missing button and for one without a canvas group, so the alpha helpers
// below need only one check.
CanvasGroup* groupOf(Button* button) { return button ? button->gameObject().getComponent<CanvasGroup>() : nullptr; }

void setButtonShown(Button* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

void setInteractable(Button* button, bool enabled) {
    if (button) button->interactable = enabled;
}

void setButtonAlpha(Button* button, float alpha) {
    if (CanvasGroup* group = groupOf(button)) group->alpha = alpha;
}

// With `join` the fade runs alongside the step added before it; without, it waits for that step to
// end. A button without a canvas group adds nothing to the sequence.
void appendAlpha(Sequence& seq, Button* button, float alpha, double duration, bool join) {
    CanvasGroup* group = groupOf(button);
    if (!group) return;
    TweenPtr tween = tween::canvasGroupAlpha(*group, alpha, duration);
    if (join)
        seq.join(std::move(tween));
    else
        seq.append(std::move(tween));
}

// Does nothing when the button has no blinking label among its children.
void startLabelBlink(Button* button) {
    if (!button) return;
    if (auto* blink = button->gameObject().getComponentInChildren<BlinkText>(true)) blink->startBlink();
}

void fadeTo(const std::string& scene) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(scene, kFade);
}

}  // namespace

CORVANE_REGISTER_COMPONENT(TitleController);

void TitleController::reflect(Reflector& r) {
    r.field("loadButton", loadButton);
    r.field("chapterButton", chapterButton);
    r.field("optionButton", optionButton);
    r.field("filePromptButton", filePromptButton);
    r.field("screenButton", screenButton);
    r.field("titleImage", titleImage);
    r.field("logoImage", logoImage);
    r.field("alertDialog", alertDialog);
}

// Reads the progress first, then sets up labels and handlers from it, then starts the timed
// sequences, and only at the end deals with the upload, push messages and the one-time flags.
// Later steps rely on earlier ones: the sequences animate buttons whose visibility has been
// decided by then.
void TitleController::start() {
    using LangUtils::FONTTYPE;
    using LangUtils::KEY;
    for (Button* button : {loadButton.get(), chapterButton.get(), optionButton.get(), filePromptButton.get()})
        LangUtils::applyFont(button, FONTTYPE::CUTE);

    // Runs before the stored values are read, so the highest day used below includes what this
    // call saves.
    GameManager::saveMaxProgress();
    const int round = PrefUtils::loadRound();
    const int day = PrefUtils::loadDay();
    const int maxDay = PrefUtils::loadMaxDay();
    const bool gameClear = PrefUtils::loadGameClear();
    GameManager::clearLog();
    if (AlertDialog* alert = alertDialog.get()) {
        alert->hide();
        // The dialog has just been hidden, so it is seen on this screen only when a save notice is
        // waiting.
        if (std::optional<std::string> notice = SaveNotice::take(PreferenceStore::instance())) {
            alert->setMessage(*notice, nullptr);
            alert->show(true);
        }
    }

    // The load button starts hidden and disabled, and only the sequence made further down for an
    // unfinished game brings it back. After a clear no such sequence exists, so it stays hidden.
    setButtonShown(loadButton.get(), false);
    setInteractable(loadButton.get(), false);
    // With a highest day of 0 there is no chapter to pick. The fades and onTapScreen() change only
    // alpha and interactability, so they do not bring a hidden button back.
    setButtonShown(chapterButton.get(), maxDay > 0);

    LangUtils::applyLangForButton(loadButton.get(),
                                  TitleLook::continueLabel(day, gameClear, GameManager::startGameFlg));
    // Changes the label size for Russian alone; other languages keep the size from the template or
    // scene.
    LangUtils::applyButtonTextSizeIfLang(LangUtils::LANGUAGE::RUSSIAN, loadButton.get(), kRussianLoadLabelSize);
    LangUtils::applyLangForButton(optionButton.get(), KEY::TITLE_BTN_OPTION);
    LangUtils::applyLangForButton(chapterButton.get(), KEY::TITLE_BTN_CHAPTER);

    if (Button* b = loadButton.get()) b->onClick.connect([this] { goMain(); });
    if (Button* b = chapterButton.get()) b->onClick.connect([this] { goIndex(); });
    if (Button* b = optionButton.get()) b->onClick.connect([this] { goSetting(); });
    if (Button* b = screenButton.get()) b->onClick.connect([this] { onTapScreen(); });
    if (Button* prompt = filePromptButton.get()) {
        // Any handlers already on the prompt are dropped, so goFile() is its only one, or none at
        // all once the prompt is hidden.
        prompt->onClick.clear();
        // On day 6 the prompt still shows; from day 7 on it is hidden.
        if (day < kFilePromptHiddenFromDay) {
            LangUtils::applyLangForButton(prompt, KEY::TITLE_FILE_PROMPT);
            prompt->onClick.connect([this] { goFile(); });
        } else {
            setButtonShown(prompt, false);
        }
    }

    showLook(gameClear, round, day);

    if (!gameClear) {
        // Made transparent before it is activated, so it fades in from nothing instead of popping
        // up.
        setButtonAlpha(loadButton.get(), 0);
        seqLoad_ = Sequence::create(&world());
        seqLoad_->linkTo(this);
        seqLoad_->appendInterval(kLoadButtonDelay).appendCallback([this] {
            // Looked up again because the callback runs 1.5 s later, when the button may be gone.
            Button* load = loadButton.get();
            if (!load) return;
            setButtonShown(load, true);
            setInteractable(load, true);
            CanvasGroup* group = groupOf(load);
            // Without a canvas group the button is simply shown and usable, with no pulse.
            if (!group) return;
            seqLoadPulse_ = Sequence::create(&world());
            seqLoadPulse_->linkTo(this);
            // The pulse repeats without end: up to full in 0.5 s, held for 0.3 s, down to 0.1 in
            // 0.5 s, so one round takes 1.3 s. It starts with the button's appearance, reaching
            // full alpha about 2.0 s after the screen starts.
            seqLoadPulse_->append(tween::canvasGroupAlpha(*group, 1, kPulseIn))
                .appendInterval(kPulseHold)
                .append(tween::canvasGroupAlpha(*group, kPulseLow, kPulseOut))
                .setLoops(-1, LoopType::Restart)
                .setAmbient();
        });
    }

    startButtonFades();
    sendPlayRecord();

    if (TitleLook::handlesPush(Platform::current().device().platformName(), maxDay, GameManager::fromGameClearFlg,
                               PrefUtils::loadPushSettingOpened()))
        setPushEvent();

    // Cleared only now because sendPlayRecord() reads both flags and the push check reads the
    // first. They are static and outlive the scene, so left set they would trigger another upload
    // on the next visit to the title.
    GameManager::fromGameClearFlg = false;
    GameManager::fromRound01ClearFlg = false;
}

// Applies the look chosen from the progress: logo, picture and music. Parts the scene does not
// provide are skipped.
void TitleController::showLook(bool gameClear, int round, int day) {
    const TitleLook::Look look = TitleLook::forProgress(gameClear, round, day);
    if (Image* logo = logoImage.get()) {
        logo->gameObject().setActive(look.logoShown);
        logo->sprite = TitleLook::logoImage(PrefUtils::loadLang());
        // A look without a colour leaves the logo's own colour alone.
        if (look.logoColor) logo->setColor(*look.logoColor);
    }
    if (Image* picture = titleImage.get()) picture->sprite = std::string(TitleLook::TITLE_IMAGE_PATH) + look.image;

    if (look.music) {
        // Kept in a member so that goMain() can cancel the music before it starts.
        seqSound = Sequence::create(&world());
        seqSound->linkTo(this);
        // The track is copied into the callback, because `look` is a local that no longer exists
        // when the delay ends.
        seqSound->appendInterval(kMusicDelay).appendCallback([music = *look.music] {
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayBGM(music, AudioManager::BGM_FADE_SPEED_RATE_HIGH, true);
        });
    } else if (AudioManager* audio = AudioManager::Instance()) {
        // A look without music silences whatever the previous scene left playing, at once and with
        // no delay.
        audio->StopBGM();
    }
}

// Counted from the start of the screen: nothing until 2.0 s, the chapter and option buttons fade
// in together until 2.5 s and then take taps, and the file prompt follows until 3.0 s, then takes
// taps and begins to blink.
void TitleController::startButtonFades() {
    for (Button* button : {chapterButton.get(), optionButton.get(), filePromptButton.get()}) {
        // Disabled as well as transparent, so a button cannot be tapped before it can be seen.
        setInteractable(button, false);
        setButtonAlpha(button, 0);
    }
    seqButtons_ = Sequence::create(&world());
    seqButtons_->linkTo(this);
    seqButtons_->appendInterval(kButtonsDelay);
    appendAlpha(*seqButtons_, chapterButton.get(), 1, kButtonFade, false);
    appendAlpha(*seqButtons_, optionButton.get(), 1, kButtonFade, true);
    seqButtons_->appendCallback([this] {
        setInteractable(chapterButton.get(), true);
        setInteractable(optionButton.get(), true);
    });
    appendAlpha(*seqButtons_, filePromptButton.get(), 1, kButtonFade, false);
    seqButtons_->appendCallback([this] {
        setInteractable(filePromptButton.get(), true);
        startLabelBlink(filePromptButton.get());
    });
}

void TitleController::sendPlayRecord() {
    // Any one of the three reasons is enough: the regular check being due, the first round just
    // cleared, or the game just cleared.
    if (!GameManager::isSendServerPlayData() && !GameManager::fromRound01ClearFlg && !GameManager::fromGameClearFlg)
        return;
    ServerUtils::postUserRecord();
    // Stored when the upload starts, whatever becomes of it.
    PrefUtils::saveServerSendTime(TimeUtils::todayTimeStr());
}

// Lets an impatient player skip the wait: the three buttons become visible and usable at once. The
// load button is not among them and keeps its own timing.
void TitleController::onTapScreen() {
    for (Button* button : {chapterButton.get(), optionButton.get(), filePromptButton.get()}) {
        setInteractable(button, true);
        setButtonAlpha(button, 1);
    }
    startLabelBlink(filePromptButton.get());
}

void TitleController::goMain() {
    if (isDoubleTapped(kTapGuard)) return;
    // Cancels music still waiting to start. With a tap at 1.8 s it would otherwise begin at 2.0 s,
    // in the middle of the fade to the main scene.
    if (seqSound) seqSound->kill();
    if (AudioManager* audio = AudioManager::Instance()) {
        // The music is stopped before the start sound is played, so the sound is heard on its own.
        audio->StopBGM();
        audio->PlaySE(std::string(AudioDefine::SE_LOAD_START));
    }
    GameManager::daySkipTitleFlg = false;
    // The main scene resumes the saved scenario from its start, as a continue does, and with the
    // life a continue gives: a death left for the title would otherwise come back with none.
    GameManager::setLife(GameDefine::LIFE_MAX);
    fadeTo("MainScene");
}

void TitleController::goIndex() {
    if (isDoubleTapped(kTapGuard)) return;
    fadeTo("ChapterScene");
}

void TitleController::goFile() {
    if (isDoubleTapped(kTapGuard)) return;
    fadeTo("FileScene");
}

void TitleController::goSetting() {
    if (isDoubleTapped(kTapGuard)) return;
    fadeTo("SettingScene");
}

void TitleController::setPushEvent() {
    // Subscribing twice would overwrite the two stored subscriptions, and the first pair could
    // then no longer be removed.
    if (pushEventAdd) return;
    PushMessaging& push = Platform::current().push();
    tokenSubscription_ = push.subscribeToken([this](const std::string& token) { OnTokenReceived(token); });
    messageSubscription_ = push.subscribeMessage([this](const PushData& data) { OnMessageReceived(data); });
    pushEventAdd = true;
}

void TitleController::removePushEvent() {
    // Makes the removal harmless when nothing was subscribed, as on screens where the push check
    // said no, or when it is called twice.
    if (!pushEventAdd) return;
    PushMessaging& push = Platform::current().push();
    push.unsubscribe(tokenSubscription_);
    push.unsubscribe(messageSubscription_);
    pushEventAdd = false;
}

// Both push handlers capture this object, so they must be gone before it is.
void TitleController::onDestroy() { removePushEvent(); }

void TitleController::OnTokenReceived(const std::string& token) { PrefUtils::savePushToken(token); }

// Acts only on a message marked as opened, and an address takes precedence: with both an address
// and a news entry, only the address is opened and the topic scene is not loaded.
void TitleController::OnMessageReceived(const PushData& message) {
    // A missing key reads as an empty string, so absent and empty entries are treated alike below.
    auto entry = [&message](std::string_view key) -> std::string {
        auto it = message.find(std::string(key));
        return it == message.end() ? std::string() : it->second;
    };
    // The comparison is exact, so a value such as "True" or "1" is ignored.
    if (entry(PUSH_KEY_OPENED) != "true") return;
    if (const std::string url = entry(PUSH_KEY_URL); !url.empty()) {
        TobelUtils::openUrl(url);
        return;
    }
    if (!entry(PUSH_KEY_NEWS).empty()) fadeTo("TopicScene");
}

}  // namespace corvane
