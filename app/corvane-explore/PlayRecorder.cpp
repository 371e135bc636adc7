/*
 * Turns the play-trace callbacks into text keys held in sets, so something played many times is
 * kept once. The sets can be written as JSON, read back and merged with add, and the order of
 * merging makes no difference to the result.
 */
#include "app/corvane-explore/PlayRecorder.hpp"

#include "game/core/EventEntity.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioLayout.hpp"

namespace corvane::explore {
namespace {

void addAll(std::set<std::string>& to, const std::set<std::string>& from) { to.insert(from.begin(), from.end()); }

// A key the JSON lacks gives an empty set; an entry that is not a string makes get throw.
std::set<std::string> setOf(const nlohmann::json& j, const char* key) {
    std::set<std::string> out;
    if (j.contains(key))
        for (const auto& v : j[key]) out.insert(v.get<std::string>());
    return out;
}

}  // namespace

void Played::add(const Played& other) {
    addAll(cutLists, other.cutLists);
    addAll(missingCutLists, other.missingCutLists);
    addAll(reactionRows, other.reactionRows);
    addAll(roomEventRows, other.roomEventRows);
    addAll(events, other.events);
}

nlohmann::json Played::toJson() const {
    return {{"cutLists", cutLists},
            {"missingCutLists", missingCutLists},
            {"reactionRows", reactionRows},
            {"roomEventRows", roomEventRows},
            {"events", events}};
}

Played Played::fromJson(const nlohmann::json& j) {
    // The braces fill the fields in the order Played declares them. All five are sets of strings,
    // so a swapped pair would still compile.
    return {setOf(j, "cutLists"), setOf(j, "missingCutLists"), setOf(j, "reactionRows"), setOf(j, "roomEventRows"),
            setOf(j, "events")};
}

void PlayRecorder::cutListRead(std::string_view path, bool found) {
    (found ? played_.cutLists : played_.missingCutLists).insert(std::string(path));
}

void PlayRecorder::reactionChosen(std::string_view table, const ReactionEntity& row) {
    played_.reactionRows.insert(std::string(table) + ":" + std::to_string(row.line));
}

void PlayRecorder::roomEventChosen(const EventEntity& row) {
    // The tables the room objects were given when the main scene started.
    const std::string table = row.commonFlg ? ScenarioLayout::commonEventTable()
                                            : ScenarioLayout::eventTable(PrefUtils::loadDay(), PrefUtils::loadRound());
    played_.roomEventRows.insert(table + ":" + std::to_string(row.line));
}

void PlayRecorder::eventFired(std::string_view eventId, int) { played_.events.insert(std::string(eventId)); }

}  // namespace corvane::explore
