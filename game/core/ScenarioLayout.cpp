// The story tables' places; see ScenarioLayout.hpp.
#include "game/core/ScenarioLayout.hpp"

#include "game/core/GameDefine.hpp"

namespace corvane::ScenarioLayout {

namespace {

// Pads to at least two characters and does not cut longer numbers: 3 gives "03", 12 gives "12",
// 123 gives "123". A negative number gets no zero, so -1 stays "-1".
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 && n >= 0 ? "0" + s : s;
}

}  // namespace

std::string cutFolder(int day, int round) {
    return std::string(GameDefine::PATH_CUT) + "d" + twoDigits(day) + "/r" + twoDigits(round) + "/";
}

std::string scenarioCutList(int day, int round, std::string_view cutId) {
    return cutFolder(day, round) + "cut/" + std::string(cutId);
}

// The drawing number is padded like day and round: day 3, round 1, drawing 2 ends in
// "d03/r01/draw/cut_draw02".
std::string drawStartCutList(int day, int round, int draw) {
    return cutFolder(day, round) + "draw/cut_draw" + twoDigits(draw);
}

// The table and its cut lists share one folder, so drawing 10 and later stay together too.
std::string reactionFolder(int draw) { return "reaction/m" + twoDigits(draw) + "/"; }

// The file shares its name with the outer folder, so day 3, round 1, drawing 1 ends in
// "d03/r01/reaction/m01/reaction".
std::string reactionTable(int day, int round, int draw) {
    return cutFolder(day, round) + reactionFolder(draw) + "reaction";
}

std::string reactionCutList(int day, int round, int draw, std::string_view cutId) {
    return cutFolder(day, round) + reactionFolder(draw) + std::string(cutId);
}

// Beside the day's event cut lists, whatever the day's number.
std::string eventTable(int day, int round) { return cutFolder(day, round) + std::string(EVENT_FOLDER) + "event"; }

std::string commonFolder() { return std::string(GameDefine::PATH_CUT) + std::string(GameDefine::PATH_COMMON); }

std::string commonCutList(std::string_view name) { return commonFolder() + "cut/" + std::string(name); }

std::string commonEventTable() { return commonFolder() + std::string(EVENT_FOLDER) + "event"; }

std::string scenarioList(std::string_view scenarioId) { return std::string(SCENARIO_FOLDER) + std::string(scenarioId); }

// The arguments come day first but the name puts round first. Both are int, so swapped arguments
// compile and name another table.
std::string memoryTableName(int day, int round) {
    return "round0" + std::to_string(round) + "_day0" + std::to_string(day);
}

// Takes the bare name that memoryTableName builds: "round01_day03" becomes "Memory/round01_day03".
std::string memoryTable(std::string_view name) { return std::string(MEMORY_FOLDER) + std::string(name); }

}  // namespace corvane::ScenarioLayout
