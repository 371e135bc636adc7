// The one reset of the game-wide statics; see GameStateReset.hpp.
#include "game/front/GameStateReset.hpp"

#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/lang/LangUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/main/SceneHandOver.hpp"
#include "game/services/ServerUtils.hpp"
#include "game/util/SaveNotice.hpp"

namespace corvane {

// Tests call this around each case, so a new game-wide static needs its reset added here too.
void resetGameState() {
    GameManager::resetState();
    ScenarioDirector::reset();
    DebugDefine::resetToDefaults();
    GameDefine::resetToDefaults();
    LangUtils::resetState();
    SceneHandOver::reset();
    // Clears the hook that InitController::connectPlayRecordToScenario() fills; that call is
    // needed again before the services can name a scenario.
    ServerUtils::loadedScenarioId = nullptr;
    SaveNotice::reset();
}

}  // namespace corvane
