/*
 * Shows the splash message, counts the launch and leaves for the title after a one-second timer.
 * The timer is a sequence linked to this component, and the analytics log-in is sent at once
 * without waiting for it.
 */
#include "game/front/SplashController.hpp"

#include "engine/core/Reflector.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/GameManager.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

constexpr double kShowFor = 1.0;
constexpr float kFade = 1.0f;

}  // namespace

CORVANE_REGISTER_COMPONENT(SplashController);

void SplashController::reflect(Reflector& r) { r.field("textMsg", textMsg); }

void SplashController::start() {
    LangUtils::applyFont(textMsg.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForText(textMsg.get(), LangUtils::KEY::SPLASH_MSG);
    // Counted in start(), so each time the splash scene starts adds one.
    GameManager::addPlayCnt();
    sequence_ = Sequence::create(&world());
    sequence_->linkTo(this);
    // The callback captures nothing and looks the fader up when it fires.
    sequence_->appendInterval(kShowFor).appendCallback([] {
        if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", kFade);
    });
    Platform::current().analytics().logLogin();
}

}  // namespace corvane
