/*
 * Puts the explanation text on screen in the game's language and font, then waits for a tap on the
 * scene's tap area to fade over to the main scene.
 */
#include "game/scenes/ExplainMenuController.hpp"

#include "engine/core/Reflector.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {
namespace {

// Long enough that the fade to the main scene is never started twice.
constexpr float kTapGuard = 5.0f;
constexpr float kFade = 1.0f;

}  // namespace

CORVANE_REGISTER_COMPONENT(ExplainMenuController);

void ExplainMenuController::reflect(Reflector& r) {
    r.field("textMsg", textMsg);
    r.field("window", window);
}

void ExplainMenuController::start() {
    LangUtils::applyFont(textMsg.get(), LangUtils::FONTTYPE::CUTE);
    LangUtils::applyLangForText(textMsg.get(), LangUtils::KEY::EXPLAIN_MENU_MSG);
    if (Button* b = window.get()) b->onClick.connect([this] { OnClickWindow(); });
}

void ExplainMenuController::OnClickWindow() {
    // A tap inside the guard returns before the fader is looked up. At 5 s the guard outlasts the
    // 1 s fade.
    if (isDoubleTapped(kTapGuard)) return;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("MainScene", kFade);
}

}  // namespace corvane
