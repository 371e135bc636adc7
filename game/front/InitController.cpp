/*
 * Points the services' scenario hook at the director, then asks the fader to load the splash
 * scene, in that order, so the hook is in place before the next scene starts.
 */
#include "game/front/InitController.hpp"

#include "game/main/ScenarioDirector.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(InitController);

void InitController::connectPlayRecordToScenario() {
    ServerUtils::loadedScenarioId = ScenarioDirector::loadedScenarioId;
}

void InitController::start() {
    connectPlayRecordToScenario();
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SplashScene", 0.1f);
}

}  // namespace corvane
