#include "game/front/InitController.hpp"

#include "game/util/FadeManager.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(InitController);

void InitController::start() {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("SplashScene", 0.1f);
}

}  // namespace corvane
