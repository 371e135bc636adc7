#include "game/util/SceneUtils.hpp"

#include "game/util/FadeManager.hpp"

namespace corvane::SceneUtils {

void goTitleScene(float fade) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", fade);
}

}  // namespace corvane::SceneUtils
