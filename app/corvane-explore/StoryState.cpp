/*
 * Flattens the running game into one line of labelled fields, so that two moments can be compared
 * as plain strings. The values come from two places: process-wide stores (saved preferences,
 * GameManager, ScenarioDirector) and the world passed in, which supplies the loaded scenes and the
 * main controller. A scenario, picture or main controller that does not exist leaves its section
 * out, so its absence also tells two states apart.
 */
#include "app/corvane-explore/StoryState.hpp"

#include <functional>
#include <sstream>

#include "engine/core/World.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane::explore {
namespace {

// The list being played, told apart by what its cuts say.
std::size_t cutListHash(const std::vector<CutInfoEntity>& list) {
    std::string all;
    // The separators keep the borders between fields: without them "ab" followed by "c" would join
    // to the same text as "a" followed by "bc".
    for (const CutInfoEntity& c : list) all += c.type + '\x1f' + c.val01 + '\x1f' + c.val02 + '\x1f' + c.val03 + '\x1e';
    return std::hash<std::string>{}(all);
}

}  // namespace

std::string storyState(const World& world, Waiting waiting) {
    std::ostringstream s;
    for (const std::string& scene : world.loadedSceneNames()) s << scene << ',';
    s << "|day " << PrefUtils::loadDay() << " round " << PrefUtils::loadRound() << " end "
      << PrefUtils::loadEndScenario() << "|dead " << GameManager::deadId << "|life " << GameManager::playerPower
      << " continues " << GameManager::continueCnt << "|held";
    // Walking the item list rather than the saved keys fixes the order, so the same holdings give
    // the same text. A coloured item that is held appears twice, once as its id and once as
    // id=colour.
    for (const ItemEntity& item : GameManager::listItem) {
        if (PrefUtils::loadItemHave(item.id)) s << ' ' << item.id;
        const std::string colour = PrefUtils::loadItemSaveColor(item.id);
        if (!colour.empty()) s << ' ' << item.id << '=' << colour;
    }
    s << " last " << PrefUtils::loadLastItemSave();
    if (const ScenarioEntitiy* scenario = ScenarioDirector::getCurrentScenario())
        s << "|scenario " << scenario->scenarioId << " progress " << scenario->progress << " wiki " << scenario->wiki;
    if (const auto* picture = ScenarioDirector::GetCurrentPictureInfo()) {
        s << "|picture " << picture->state << " wins " << picture->winCnt;
        for (const auto& [name, value] : picture->flagTable) s << ' ' << name << '=' << value;
    }
    s << "|drawing " << static_cast<int>(GameManager::drawingState) << "|waits " << waitingName(waiting);
    if (const MainController* mc = world.findObjectOfType<MainController>()) {
        s << "|flags";
        // Only raised flags are written, so a flag that was lowered again reads the same as one
        // never raised.
        if (mc->sceneFlagManager)
            for (const auto& [name, set] : mc->sceneFlagManager->sceneFlagDic)
                if (set) s << ' ' << name;
        s << "|floor " << (mc->currentFloor ? mc->currentFloor->id : std::string()) << " room " << mc->getRoomIndex();
        s << "|cuts " << cutListHash(mc->getCutList()) << " at " << mc->indexCutList;
        const CurrentDrawInfo& draw = mc->getCurrentDrawInfo();
        s << "|drawn " << (draw.itemEntity ? draw.itemEntity->id : std::string()) << " on " << draw.itemPositionId;
    }
    return s.str();
}

}  // namespace corvane::explore
