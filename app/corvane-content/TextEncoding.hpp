// The content check of text encoding: every text file of the pack (tables, language files, scenes,
// templates and the other JSON) is valid UTF-8, since the game lays its texts out by code point.
// A file's first bad byte is one "file:line:column: message" line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::content {

void checkTextEncoding(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

}  // namespace corvane::content
