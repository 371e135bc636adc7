// The content check: every table of every language folder read with the game's loaders, every
// language file checked for its keys, every text file checked for UTF-8 (TextEncoding.hpp), the
// manifest (ManifestCheck.hpp), every scene and template loaded with what it names
// (SceneFiles.hpp), every name the tables give followed to what it names (References.hpp), and the
// language trees held against each other (LanguageTrees.hpp). Each problem is one
// "file:line:column: message" line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/lang/LangUtils.hpp"

namespace corvane::content {

// Every language the game knows, in the order the tool reports on them.
const std::vector<LangUtils::LANGUAGE>& allLanguages();

struct LintReport {
    std::vector<std::string> errors;
    int tables = 0;       // tables read with a record type
    int otherTables = 0;  // tables of kinds the tool does not check
    int languageFiles = 0;
};

LintReport lintContent(const std::filesystem::path& contentDir);

// The tables (.csv) below `folder`, in name order; none when it cannot be read.
std::vector<std::filesystem::path> csvFilesUnder(const std::filesystem::path& folder);

// A file's text without a leading UTF-8 byte-order mark, as the game's resources read it; none
// when it cannot be read.
std::optional<std::string> readContentFile(const std::filesystem::path& file);

}  // namespace corvane::content
