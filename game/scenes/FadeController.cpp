// The pass through "FadeScene". The destination is kept with the main scene's hand-over values,
// which the main scene sets before it comes here.
#include "game/scenes/FadeController.hpp"

#include "game/main/SceneHandOver.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(FadeController);

void FadeController::setGoSceneName(const std::string& name) { SceneHandOver::fadeGoSceneName = name; }
const std::string& FadeController::goSceneName() { return SceneHandOver::fadeGoSceneName; }

void FadeController::start() { startRoutine(passOn()); }

Routine FadeController::passOn() {
    co_await seconds(WAIT_SECONDS);
    // The transition runs on the fader, which outlives this scene.
    if (FadeManager* fader = FadeManager::Instance())
        fader->startRoutine(fader->TransScene(SceneHandOver::fadeGoSceneName, FADE_SECONDS));
    SceneHandOver::fadeGoSceneName.clear();
}

}  // namespace corvane
