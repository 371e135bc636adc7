// The one reset of the game-wide statics: every holder a case can leave behind reads as at launch
// afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/front/GameStateReset.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/SceneHandOver.hpp"
#include "game/services/ServerUtils.hpp"

namespace corvane {
namespace {

// Proves that a single resetGameState() brings back statics scattered over several classes. A
// Holder pairs a step that changes one group of them with a question that is true just at the
// launch values. The case changes all groups, makes sure that every question now answers false,
// resets once and expects true from all. When a new game-wide static is added, extend both lambdas
// of its group or add a row.
struct Holder {
    const char* what;
    std::function<void()> dirty;
    std::function<bool()> atLaunch;
};

TEST(GameStateReset, EveryGameWideHolderIsBackAtItsLaunchValue) {
    const Holder holders[] = {
        {"the game state",
         [] { GameManager::playerPower = 1, GameManager::continueCnt = 3, GameManager::addLog("t", "x"); },
         [] {
             // All parts must hold after the reset, whereas one changed field is enough to make
             // this false beforehand.
             return GameManager::playerPower == GameDefine::LIFE_MAX && GameManager::continueCnt == 0 &&
                    GameManager::logList.empty();
         }},
        {"the drawing state", [] { GameManager::drawingState = GameManager::DrawingState::Reaction; },
         [] { return GameManager::drawingState == GameManager::DrawingState::Not; }},
        {"the scenario director",
         [] {
             // Even an empty scenario fills the optional, so the reset has to clear the optional
             // itself and not just the fields inside.
             ScenarioDirector::currentScenario.emplace();
             ScenarioDirector::currentPictureInfo = ScenarioDirector::CurrentPictureInfo{"angry", {}, 2, 1};
         },
         [] { return !ScenarioDirector::currentScenario && !ScenarioDirector::currentPictureInfo; }},
        {"the developer switches",
         [] { DebugDefine::LOG_LEVEL = LogLevel::Debug, DebugDefine::DEBUG_START_TAP = true; },
         [] { return DebugDefine::LOG_LEVEL == LogLevel::Error && !DebugDefine::DEBUG_START_TAP; }},
        {"the changing constants",
         [] { GameDefine::PATH_SCENARIO = "Scenario_korea/", GameDefine::DROP_ITEM_Y_HOSEI = 40; },
         [] { return GameDefine::PATH_SCENARIO == "Scenario/" && GameDefine::DROP_ITEM_Y_HOSEI == 0; }},
        {"the language in force",
         [] {
             LangUtils::sDictionary["SPLASH_MSG"] = "hello";
             LangUtils::langCurrent = LangUtils::LANGUAGE::KOREA;
             LangUtils::fontGirl = "Fonts/SCDream4";
         },
         [] {
             return LangUtils::sDictionary.empty() && LangUtils::langCurrent == GameDefine::LANG_DEFAULT &&
                    LangUtils::fontGirl.empty();
         }},
        {"what the main scene hands over",
         [] {
             SceneHandOver::dayType = SceneHandOver::DayType::Title;
             SceneHandOver::mobileFile = "diary";
             SceneHandOver::mobileCloseButtonHide = true;
             // The launch value here is "MainScene", not an empty name, so clearing it counts as a
             // change.
             SceneHandOver::fadeGoSceneName.clear();
         },
         [] {
             return SceneHandOver::dayType == SceneHandOver::DayType::Main && SceneHandOver::mobileFile.empty() &&
                    !SceneHandOver::mobileCloseButtonHide && SceneHandOver::fadeGoSceneName == "MainScene";
         }},
        {"the services' scenario hook",
         [] { ServerUtils::loadedScenarioId = [] { return std::optional<std::string>("x"); }; },
         [] { return !ServerUtils::loadedScenarioId; }},
    };
    for (const Holder& h : holders) h.dirty();
    // Without this check, a step that happened to write the launch value would pass even if the
    // reset left its group out.
    for (const Holder& h : holders) EXPECT_FALSE(h.atLaunch()) << h.what << " was not changed by the case";
    // Runs with all groups changed together, so resetting one must not disturb another that was
    // already put back.
    resetGameState();
    for (const Holder& h : holders) EXPECT_TRUE(h.atLaunch()) << h.what;
}

}  // namespace
}  // namespace corvane
