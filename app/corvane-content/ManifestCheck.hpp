// The content check of manifest.json: it parses, every entry is a file or a list of files (the
// game's own Manifest reader says which are not), and every entry has a file that is there, since a
// name whose files are all missing shows nothing. Each problem is one "file:line:column: message".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::content {

void checkManifest(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

}  // namespace corvane::content
