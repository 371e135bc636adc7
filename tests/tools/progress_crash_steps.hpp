// What one step of the progress kill test saves, through the game's own operations: the day and
// round, the end scenario, an item held, a dead end reached, a counter and a colour. A step's
// values all derive from its number, so a step half on disk or a lost one shows.
#pragma once

#include <string>

#include "game/core/PrefUtils.hpp"

namespace corvane::progresstest {

inline std::string scenarioOf(int step) { return "scenario_" + std::to_string(step); }
inline std::string itemOf(int step) { return "item_" + std::to_string(step); }

inline void saveStep(int step) {
    PrefUtils::saveDay(step);
    PrefUtils::saveRound(step % 3 + 1);
    PrefUtils::saveEndScenario(scenarioOf(step));
    PrefUtils::saveItemHave(itemOf(step), true);
    PrefUtils::saveDeadHave("dead_" + std::to_string(step), true);
    PrefUtils::saveDrawCnt(step);
    PrefUtils::saveItemSaveColor(itemOf(step), step % 2 ? "red" : "blue_flower");
}

inline int storedStep() { return PrefUtils::loadDay(); }

// Empty when everything step `step` and the steps before it saved is there, else what is not.
inline std::string missing(int step) {
    if (PrefUtils::loadDay() != step) return "day " + std::to_string(PrefUtils::loadDay());
    if (PrefUtils::loadRound() != step % 3 + 1) return "round differs";
    if (PrefUtils::loadEndScenario() != scenarioOf(step)) return "end scenario " + PrefUtils::loadEndScenario();
    if (PrefUtils::loadDrawCnt() != step) return "draw count differs";
    for (int s = 1; s <= step; ++s) {
        if (!PrefUtils::loadItemHave(itemOf(s))) return "item of step " + std::to_string(s) + " lost";
        if (!PrefUtils::loadDeadHave("dead_" + std::to_string(s)))
            return "dead end of step " + std::to_string(s) + " lost";
        if (PrefUtils::loadItemSaveColor(itemOf(s)) != (s % 2 ? "red" : "blue_flower"))
            return "colour of step " + std::to_string(s);
    }
    return {};
}

}  // namespace corvane::progresstest
