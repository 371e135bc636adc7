// The content check's second half: every name a table gives must lead somewhere. Starting from each
// language's index, it follows the scenario lists, their cut lists, drawings, reaction tables and
// room event tables the way the game builds their paths, and checks every event id (with its
// parameter count, against the game's own event table), cut list, item, dead end, scene object,
// image and sound named on the way. Each problem is one "file:line:column: message" line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::content {

// Appends the problems of the pack at `contentDir` to `errors`.
void checkReferences(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

}  // namespace corvane::content
