// Where every story table lies inside a language's scenario folder (GameDefine::PATH_SCENARIO), by
// day, round and drawing: the one statement of the pack's layout that the game, the story scene,
// the room objects and the content tool all build their paths from. Paths have no extension.
#pragma once

#include <string>
#include <string_view>

namespace corvane::ScenarioLayout {

inline constexpr std::string_view INDEX = "index";
inline constexpr std::string_view PICTURE = "picture";
inline constexpr std::string_view ITEM = "item";
inline constexpr std::string_view DEAD = "dead";
inline constexpr std::string_view SOUND = "sound";
inline constexpr std::string_view SCENARIO_FOLDER = "Scenario/";
inline constexpr std::string_view MEMORY_FOLDER = "Memory/";

// Inside a day's cut folder: the room events and their cut lists ("event/event" is the table).
inline constexpr std::string_view EVENT_FOLDER = "event/";

// "Cut/d03/r01/" for day 3, round 1: the scenarios' cut lists ("cut/"), the drawing starts
// ("draw/"), the room events ("event/") and the reactions ("reaction/mNN/") of that day and round.
std::string cutFolder(int day, int round);
std::string scenarioCutList(int day, int round, std::string_view cutId);
std::string drawStartCutList(int day, int round, int draw);
// "reaction/m01/" for drawing 1, inside a cut folder: the reaction table and its cut lists.
std::string reactionFolder(int draw);
std::string reactionTable(int day, int round, int draw);
std::string reactionCutList(int day, int round, int draw, std::string_view cutId);
std::string eventTable(int day, int round);

// "Cut/common/": the cut lists every day shares ("cut/") and the common room events ("event/").
std::string commonFolder();
std::string commonCutList(std::string_view name);
std::string commonEventTable();

std::string scenarioList(std::string_view scenarioId);
// The memory table of a day ("round01_day03"): the dream of the story scene and the phone's thread.
// Round and day follow a literal "0", so day 10 gives "day010".
std::string memoryTableName(int day, int round);
std::string memoryTable(std::string_view name);

}  // namespace corvane::ScenarioLayout
