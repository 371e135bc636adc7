// A tap on a room object: the first of its rows whose scenario, scene flags and items match plays
// its cut list, then sets its scene flags.
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/main/MainController.hpp"
#include "game/main/PlayTrace.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane {

void MainController::onTappedEvent(RoomEvent& roomEvent) {
    tmpTappedObject = &roomEvent.gameObject();
    const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario();
    const EventEntity* chosen = nullptr;
    for (const EventEntity& row : roomEvent.getEventList()) {
        if (!row.eventStep.empty() && (!scenario || row.eventStep != scenario->scenarioId)) continue;
        bool flags = true;
        for (const std::string& flag : row.refFlagList)
            flags = flags && sceneFlagManager && sceneFlagManager->getFlag(flag);
        if (!flags || !RoomObjectManager::checkItemHave(row)) continue;
        chosen = &row;
        break;
    }
    if (!chosen || chosen->cutId.empty()) return;
    if (PlayWatcher* watcher = PlayTrace::watcher()) watcher->roomEventChosen(*chosen);
    const EventEntity row = *chosen;  // the list may change while the cut list plays
    tmpCutFlag = true;
    const std::string name = std::string(ScenarioLayout::EVENT_FOLDER) + row.cutId;
    playCut(row.commonFlg ? ScenarioDirector::loadCommonEventCutListFile(name)
                          : ScenarioDirector::loadCurrentCutListFile(name),
            "");
    for (const std::string& flag : row.setFlagList)
        if (sceneFlagManager) sceneFlagManager->setFlag(flag, true);
}

}  // namespace corvane
