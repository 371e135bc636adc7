// The picture's reaction to a drawing: the first row of the reaction table that matches the
// picture's state and flags and what was drawn, where, in which colour.
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/PlayTrace.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane::ScenarioDirector {

namespace {

// An empty condition list holds. A flag that was never stored fails its condition, even one that
// asks for an empty value, because a missing entry is not read as empty.
bool flagsHold(const std::vector<FlagEntity>& conditions, const CurrentPictureInfo& info) {
    bool all = true;
    for (const FlagEntity& c : conditions) {
        const auto stored = info.flagTable.find(c.name);
        if (stored == info.flagTable.end() || stored->second != c.val) all = false;
    }
    return all;
}

bool matches(const ReactionEntity& row, const CurrentPictureInfo& info, std::string_view itemId,
             std::string_view itemColorId, std::string_view itemPositionId) {
    // State has no wildcard, unlike the item, colour and position below, where an empty cell
    // accepts anything. A row with an empty state matches only while the picture's state is empty,
    // as it is when a battle begins.
    if (row.state != info.state) return false;
    if (!flagsHold(row.conditionflagList, info)) return false;
    if (!row.triggerItemId.empty()) {
        // REGIST_LAST_ITEM is a marker, not an item id; it is replaced by the saved last item at
        // each lookup, so the same row can ask for different items over time.
        const std::string wanted =
            row.triggerItemId == ReactionEntity::REGIST_LAST_ITEM ? PrefUtils::loadLastItemSave() : row.triggerItemId;
        if (itemId != wanted) return false;
    }
    if (!row.colorId.empty()) {
        // REGIST_COLOR likewise stands for the colour saved for the item just drawn, not for that
        // of the row's trigger item.
        const std::string wanted =
            row.colorId == ReactionEntity::REGIST_COLOR ? PrefUtils::loadItemSaveColor(itemId) : row.colorId;
        if (itemColorId != wanted) return false;
    }
    return row.positionId.empty() || itemPositionId == row.positionId;
}

}  // namespace

std::optional<CutList> getCutListForReaction(std::string_view itemId, std::string_view itemColorId,
                                             std::string_view itemPositionId) {
    CurrentPictureInfo* info = GetCurrentPictureInfo();
    if (!info) {
        LogUtils::error("a reaction was asked for outside a picture battle");
        return std::nullopt;
    }
    // Table order is priority: the first match ends the search, so a narrow row has to stand above
    // a broader one that would also match.
    for (const ReactionEntity& row : loadReactionListFile()) {
        if (!matches(row, *info, itemId, itemColorId, itemPositionId)) continue;
        LogUtils::info("reaction cut id {}", row.cutId);
        if (PlayWatcher* watcher = PlayTrace::watcher()) watcher->reactionChosen(getReactionTablePath(), row);
        CutList list = loadReactionCutFileForDay(row.cutId);
        // An empty result state keeps the present one. Flags are overwritten or added by name and
        // the others stay. This happens even when the cut list came back empty, and the next
        // drawing is matched against the new values.
        if (!row.resultState.empty()) info->state = row.resultState;
        for (const FlagEntity& f : row.resultflagList) info->flagTable[f.name] = f.val;
        return list;
    }
    return std::nullopt;
}

}  // namespace corvane::ScenarioDirector
