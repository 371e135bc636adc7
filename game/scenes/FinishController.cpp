// The finish scene's start, the shell's reveal, share and the way back to the title.
#include "game/scenes/FinishController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/items/LastSavedItem.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(FinishController);

namespace {

using LangUtils::FONTTYPE;
using LangUtils::KEY;

// The box fades as the shell comes out in white; then the shell takes its colour.
constexpr double SHELL_WAIT = 2;
constexpr double SHELL_OUT = 1;
constexpr double COLOUR_WAIT = 0.5;
constexpr double COLOUR_IN = 1;
constexpr double SOUND_WAIT = 1;
constexpr double BUTTONS_WAIT = 1;
// One leg of the shell's swing: the angle about the z axis and the time the leg takes.
struct SwingStep {
    float degrees;
    double seconds;
};
// The legs run one after another for 0.4 + 0.4 + 0.3 + 0.3 = 1.4 s, with smaller angles towards
// the end and 0 as the last.
constexpr SwingStep SWING[] = {{20, 0.4}, {-20, 0.4}, {10, 0.3}, {0, 0.3}};

// Adds a group when the object has none, so any object can be faded without preparing it in the
// scene. The group belongs to the object, not to the caller.
CanvasGroup& groupOf(GameObject& go) {
    CanvasGroup* group = go.getComponent<CanvasGroup>();
    return group ? *group : *go.addComponent<CanvasGroup>();
}

// The group is looked up, or added, once when the tween is built; the two lambdas then read and
// write that same group at each step.
TweenPtr groupAlphaTo(GameObject& go, float alpha, double seconds) {
    CanvasGroup* group = &groupOf(go);
    return tween::value(
        Ref<Object>(group), [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, seconds);
}

void setShown(Button* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

}  // namespace

void FinishController::reflect(Reflector& r) {
    r.field("textThankyou", textThankyou);
    r.field("shellObj", shellObj);
    r.field("imgShell", imgShell);
    r.field("btnTitle", btnTitle);
    r.field("btnShare", btnShare);
    r.field("box", box);
}

// Null when the text is not set or its object carries no TextReveal, so callers check before use.
TextReveal* FinishController::reveal() const {
    Text* text = textThankyou.get();
    return text ? text->gameObject().getComponent<TextReveal>() : nullptr;
}

void FinishController::start() {
    LangUtils::applyFont(textThankyou.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(btnTitle.get(), FONTTYPE::CUTE);
    LangUtils::applyFont(btnShare.get(), FONTTYPE::CUTE);
    LangUtils::applyLangForButton(btnTitle.get(), KEY::FINISH_BTN_TITLE);
    LangUtils::applyLangForButton(btnShare.get(), KEY::FINISH_BTN_SHARE);
    if (Text* text = textThankyou.get()) text->text = LangUtils::Get(KEY::FINISH_MSG_THANKYOU);
    if (Button* b = btnTitle.get()) b->onClick.connect([this] { goTitle(); });
    if (Button* b = btnShare.get()) b->onClick.connect([this] { goShare(); });
    // The second half of the scene hangs on this signal: the shell, the swing and the return of
    // the buttons all start in onCompleteText. It is connected before the sequence below can start
    // the reveal.
    if (TextReveal* r = reveal()) r->onCompleted.connect([this] { onCompleteText(); });

    hideButton();
    // The shell is hidden twice, by the image's own alpha and by the alpha of its group.
    // onCompleteText raises both together; raising only one would leave the shell invisible.
    if (Image* shell = imgShell.get()) shell->setColor(Color{1, 1, 1, 0});
    if (shellObj) groupOf(*shellObj).alpha = 0;
    if (Text* text = textThankyou.get()) text->gameObject().setActive(false);
    TobelUtils::showSimpleSprite(box.get(), "Close");

    // Saved and flushed before anything shows: a player who leaves now has still finished.
    PrefUtils::saveGameClear(true);
    PrefUtils::savePrivateOpen(true);
    PrefUtils::save();

    seq_ = Sequence::create(&world());
    // The callback below uses `this`, hence the link between the sequence and this component.
    seq_->linkTo(this);
    seq_->appendInterval(OPEN_BOX_WAIT).appendCallback([this] {
        TobelUtils::showSimpleSprite(box.get(), "Open");
        if (Text* text = textThankyou.get()) text->gameObject().setActive(true);
        if (TextReveal* r = reveal()) r->play();
    });
}

// Runs the second half as one timeline. Counted from the end of the text, with box and shell both
// set: wait to 2 s, box out and shell in until 3 s, colour from 3.5 to 4.5 s, sound at 5.5 s,
// swing until 6.9 s, buttons at 7.9 s.
void FinishController::onCompleteText() {
    Image* shell = imgShell.get();
    if (!shell) return;
    shell->sprite = LastSavedItem::colorImage();
    const Color colour = LastSavedItem::color();

    seq_ = Sequence::create(&world());
    seq_->linkTo(this);
    seq_->appendInterval(SHELL_WAIT);
    if (box) seq_->append(groupAlphaTo(*box, 0, SHELL_OUT));
    if (shellObj) seq_->join(groupAlphaTo(*shellObj, 1, SHELL_OUT));
    // Joined to the fades above, so all three share the same second. The tint stays white and only
    // its alpha rises from 0 to 1; the player's colour comes in the next step.
    seq_->join(tween::color(*shell, Color{1, 1, 1, 1}, SHELL_OUT));
    seq_->appendInterval(COLOUR_WAIT).append(tween::color(*shell, colour, COLOUR_IN));
    seq_->appendInterval(SOUND_WAIT).appendCallback([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(AudioDefine::SE_FINISH_EARING));
    });
    if (shellObj)
        for (const SwingStep& s : SWING)
            seq_->append(tween::rotate(shellObj->transform(), {0, 0, s.degrees}, s.seconds));
    seq_->appendInterval(BUTTONS_WAIT).appendCallback([this] { showButton(); });
}

void FinishController::goTitle() {
    if (isDoubleTapped(TAP_GUARD)) return;
    std::string destination = "TitleScene";
    // The mark is saved as soon as the review screen is chosen, so that detour happens once: with
    // the mark unset the way leads to "ReviewScene", on later finishes straight to "TitleScene".
    if (!PrefUtils::loadTips(PrefUtils::KEY_TIPS_REVIEW)) {
        PrefUtils::saveTips(PrefUtils::KEY_TIPS_REVIEW, true);
        destination = "ReviewScene";
    }
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(destination, TITLE_FADE);
    GameManager::fromGameClearFlg = true;
}

void FinishController::goShare() {
    // The guard of 2 s is longer than the 1 s share delay, so a second tap does not start another
    // capture during that wait.
    if (isDoubleTapped(TAP_GUARD)) return;
    startRoutine(captureAndShare());
}

// The order matters: buttons off, one frame drawn, capture, wait, buttons back, share. Showing the
// buttons earlier could put them into the picture.
Routine FinishController::captureAndShare() {
    hideButton();
    // The capture reads the frame last drawn: wait for one drawn without the buttons.
    co_await nextFrame();
    Platform::current().screenCapture().capture(GameDefine::SHARE_THANKYOU);
    // share() passes on the path of the captured picture, so the capture gets a second before that
    // path is used.
    co_await seconds(SHARE_DELAY);
    showButton();
    share();
}

void FinishController::share() {
    ShareRequest request;
    request.text = "GAME CLEAR\n\n" + std::string(GameDefine::URL_HP) + "\n\n";
    request.link = LangUtils::Get(KEY::APP_HASHTAG);
    // Must be the same name that captureAndShare gives to the capture, or the request would point
    // to a different picture.
    request.image = imagePath(std::string(GameDefine::SHARE_THANKYOU));
    Platform::current().share().share(request);
}

void FinishController::showButton() {
    setShown(btnTitle.get(), true);
    setShown(btnShare.get(), true);
}

void FinishController::hideButton() {
    setShown(btnTitle.get(), false);
    setShown(btnShare.get(), false);
}

std::string FinishController::imagePath(const std::string& name) {
    return (Platform::current().dataFolder().root() / name).string();
}

}  // namespace corvane
