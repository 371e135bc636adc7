/*
 * Sends scene changes through the fader; when no fader is found, no scene is loaded.
 */
#include "game/util/SceneUtils.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane::SceneUtils {

void goTitleScene(float fade) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", fade);
}

void startChapter(int day, int round, const std::string& scene, float fade) {
    GameManager::initPlayerStatus();
    GameManager::setLife(GameDefine::LIFE_MAX);
    GameManager::deleteAllItem();
    PrefUtils::saveDay(day);
    PrefUtils::saveRound(round);
    PrefUtils::saveEndScenario("");
    // The new day and round are saved before the transition starts, so the scene it loads finds
    // them in place.
    PrefUtils::save();
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(scene, fade);
}

}  // namespace corvane::SceneUtils
