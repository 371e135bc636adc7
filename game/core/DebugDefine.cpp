// Developer switch parsing; see DebugDefine.hpp.
#include "game/core/DebugDefine.hpp"

#include <array>

namespace corvane::DebugDefine {

namespace {

struct BoolSwitch {
    std::string_view name;
    bool* value;
};

// Ties each boolean switch name to the address of its variable. applySetting looks names up here
// and resetToDefaults clears through the same rows, so a new boolean switch needs a row, and the
// array size raised with it, to be settable and resettable.
const std::array<BoolSwitch, 6> kBoolSwitches{{
    {"DEBUG_SERVER_LINK_OFF", &DEBUG_SERVER_LINK_OFF},
    {"DEBUG_GAllARY_OPEN", &DEBUG_GAllARY_OPEN},
    {"DEBUG_START_TAP", &DEBUG_START_TAP},
    {"DEBUG_DEAD_COMPLETE", &DEBUG_DEAD_COMPLETE},
    {"PLAY_LOG_SHOW_FILE", &PLAY_LOG_SHOW_FILE},
    {"DEBUG_TEXT_END_MARK", &DEBUG_TEXT_END_MARK},
}};

// Returns a view into the same buffer rather than a copy; applySettings relies on that to work out
// columns. The carriage return is cut at the back only, which copes with lines ending in CR LF.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<bool> parseBool(std::string_view v) {
    if (v == "true" || v == "on" || v == "1") return true;
    if (v == "false" || v == "off" || v == "0") return false;
    return std::nullopt;
}

std::optional<LogLevel> parseLevel(std::string_view v) {
    // The position of a name is cast straight to LogLevel, so this order has to follow the
    // enumerator values: "warning" gives index 2.
    constexpr std::array<std::string_view, 5> names{"debug", "info", "warning", "error", "none"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (v == names[i]) return static_cast<LogLevel>(i);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> applySetting(std::string_view assignment) {
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) return "expected NAME=VALUE, found \"" + std::string(assignment) + "\"";
    // Split at the first "=", so a later one stays in the value.
    const std::string_view name = trim(assignment.substr(0, eq));
    const std::string_view value = trim(assignment.substr(eq + 1));
    if (name == "LOG_LEVEL") {
        const auto level = parseLevel(value);
        if (!level)
            return "LOG_LEVEL: expected debug, info, warning, error or none, found \"" + std::string(value) + "\"";
        LOG_LEVEL = *level;
        return std::nullopt;
    }
    for (const BoolSwitch& s : kBoolSwitches) {
        if (s.name != name) continue;
        const auto on = parseBool(value);
        if (!on) return std::string(name) + ": expected true or false, found \"" + std::string(value) + "\"";
        *s.value = *on;
        return std::nullopt;
    }
    return "unknown switch \"" + std::string(name) + "\"";
}

std::vector<std::string> applySettings(std::string_view text, std::string_view source) {
    std::vector<std::string> errors;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string_view line = text.substr(start, end - start);
        // Steps over the line feed. On a last line without one, end is text.size(), so start
        // passes the size and the loop ends.
        start = end + 1;
        const std::size_t hash = line.find('#');
        // Cutting the tail leaves line.data() at the start of the line, so the column below still
        // counts from there.
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        const std::string_view content = trim(line);
        if (content.empty()) continue;
        if (auto why = applySetting(content)) {
            // Both views point into the text, so their distance is the indent: two leading spaces
            // give column 3.
            const std::size_t column = static_cast<std::size_t>(content.data() - line.data()) + 1;
            errors.push_back(std::string(source) + ":" + std::to_string(lineNumber) + ":" + std::to_string(column) +
                             ": " + *why);
        }
    }
    return errors;
}

void resetToDefaults() {
    for (const BoolSwitch& s : kBoolSwitches) *s.value = false;
    LOG_LEVEL = LogLevel::Error;
}

}  // namespace corvane::DebugDefine
