// What a chapter of the pack holds, read with the game's own table readers: its dead ends, its cut
// lists, reaction rows, room-event rows and the event ids its cut lists name. The explorer's
// report sets what was played against it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/DeadEntity.hpp"
#include "game/core/IndexEntity.hpp"

namespace corvane::explore {

struct ChapterContent {
    std::vector<DeadEntity> deadEnds;
    // Resource paths relative to the language's scenario folder, as the game reads them.
    std::set<std::string> cutLists;
    std::map<std::string, std::string> reactionRows;   // "table:line" -> what the row answers
    std::map<std::string, std::string> roomEventRows;  // "table:line" -> object and cut list
    std::set<std::string> events;
};

// The index table's rows, in order: the chapters.
std::vector<IndexEntity> chaptersOf(const std::filesystem::path& scenarioFolder);

ChapterContent chapterContent(const std::filesystem::path& scenarioFolder, int day, int round);

}  // namespace corvane::explore
