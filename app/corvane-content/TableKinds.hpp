// The kinds of table the content tool knows, each read with the game's own record type and loader
// rules, its records turned into JSON objects with the record's field names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/TableError.hpp"

namespace corvane::content {

struct KindResult {
    nlohmann::json records = nlohmann::json::array();
    // Data errors as the game's loader sees them, every line in error.
    std::vector<TableError> errors;
    // Lint-only findings: ids the game would accept but that name nothing (unknown colour ids).
    std::vector<TableError> findings;
};

struct ReadOptions {
    // The common room event table: its rows get commonFlg as the game's loader gives it.
    bool commonEvents = false;
};

// "index", "scenario", "picture", "memory", "cut", "event", "reaction", "item", "dead", "sound", "file",
// "library", "credit", "private".
const std::vector<std::string_view>& kindNames();
bool isKind(std::string_view kind);

// Reads `text` (named `resource` in errors) as a table of `kind`, which must be one of kindNames().
KindResult readKind(std::string_view kind, std::string_view resource, std::string_view text,
                    const ReadOptions& options = {});

// The kind of a table from its path inside a language's scenario folder ("Cut/d01/r01/event/event.csv"
// is "event"); none for tables the tool does not check.
std::optional<std::string_view> kindOfPath(std::string_view relativePath);

}  // namespace corvane::content
