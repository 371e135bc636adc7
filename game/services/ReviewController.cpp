/*
 * Drives the review screen with one timed sequence. start() prepares the texts and buttons, hides
 * what must not show yet and queues the waits and, on Android, the review request. The sequence
 * ends by starting a routine that waits for the scene fade, shows the close button and fades in
 * the picture. From then on the button handlers lead away from the screen.
 */
#include "game/services/ReviewController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameDefine.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/util/FadeManager.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {
namespace {

constexpr double kFirstWait = 1.5;
constexpr double kReviewWait = 1.5;
constexpr double kImageFade = 2.0;
constexpr float kTapGuard = 2.0f;
constexpr std::string_view kPlatformAndroid = "Android";

void hide(Button* button) {
    if (button) button->gameObject().setActive(false);
}

}  // namespace

CORVANE_REGISTER_COMPONENT(ReviewController);

void ReviewController::reflect(Reflector& r) {
    r.field("textMsg", textMsg);
    r.field("okButton", okButton);
    r.field("cancelButton", cancelButton);
    r.field("image", image);
}

void ReviewController::start() {
    using LangUtils::FONTTYPE;
    if (Text* text = textMsg.get()) {
        LangUtils::applyFont(text, FONTTYPE::CUTE);
        text->text.clear();
    }
    if (Button* ok = okButton.get()) {
        LangUtils::applyFont(ok, FONTTYPE::CUTE);
        LangUtils::applyLangForButton(ok, LangUtils::KEY::REVIEW_BTN_OK);
        ok->onClick.connect([this] { goReview(); });
    }
    if (Button* close = cancelButton.get()) {
        LangUtils::applyFont(close, FONTTYPE::CUTE);
        LangUtils::applyLangForButton(close, LangUtils::KEY::REVIEW_BTN_CLOSE);
        close->onClick.connect([this] { goTitle(); });
    }
    // Fully transparent, so that the later fade to alpha 1 starts from nothing.
    if (Image* picture = image.get()) picture->setColor(Color::white().withAlpha(0));
    // Hidden only after fonts, labels and handlers are set. showCloseOnceFadedIn() turns the close
    // button on again.
    hide(okButton.get());
    hide(cancelButton.get());

    const std::string platform = Platform::current().device().platformName();
    sequence_ = Sequence::create(&world());
    sequence_->linkTo(this);
    sequence_->appendInterval(kFirstWait);
    // On Android the request goes out at 1.5 s and the last step follows at 3 s. iOS waits the
    // same 3 s without a request from here, and other platforms reach the last step after 1.5 s.
    if (platform == kPlatformAndroid) {
        sequence_->appendCallback([this] { RequestReviewAndroid(); });
        sequence_->appendInterval(kReviewWait);
    } else if (platform == ServerUtils::PLATFORM_IOS) {
        sequence_->appendInterval(kReviewWait);
    }
    sequence_->appendCallback([this] { startRoutine(showCloseOnceFadedIn()); });
}

// The fader is looked up again after each frame, so one that has gone away ends the wait instead
// of being used through an old pointer.
Routine ReviewController::showCloseOnceFadedIn() {
    // The fade into this screen can outlast the wait: a close tapped under it would start the
    // title's transition alongside the running one, whose end hides the curtain mid-fade.
    for (FadeManager* fader = FadeManager::Instance(); fader && fader->isFading; fader = FadeManager::Instance())
        co_await nextUnscaledFrame();
    // Shown before the picture's 2 s fade begins, so the player can leave without waiting for it.
    if (Button* close = cancelButton.get()) close->gameObject().setActive(true);
    if (Image* picture = image.get()) {
        pictureFade_ = Sequence::create(&world());
        pictureFade_->linkTo(this);
        pictureFade_->append(tween::fade(*picture, 1, kImageFade));
    }
}

void ReviewController::goTitle() {
    // Both button handlers ask this guard first, so a tap it counts as a repeat starts no second
    // scene load.
    if (isDoubleTapped(kTapGuard)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", 2.0f);
}

void ReviewController::goReview() {
    if (isDoubleTapped(kTapGuard)) return;
    TobelUtils::openUrl(std::string(GameDefine::URL_APP));
}

void ReviewController::RequestReviewAndroid() {
    // The callbacks use the platform's service and not `this`, so an answer that comes after the
    // screen has closed does not touch the controller.
    ReviewService& review = Platform::current().review();
    if (!review.isAvailable()) return;
    // The screen goes on without waiting; a failed ticket ends the attempt.
    review.requestReview([&review](bool ticket) {
        if (ticket) review.launchReview([](bool) {});
    });
}

}  // namespace corvane
