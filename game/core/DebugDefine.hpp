// Developer switches. Every one is off in the shipped game; a developer turns them on from a
// settings text (one "NAME = VALUE" per line, "#" starts a comment) or from the command line
// ("--debug NAME=VALUE").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.hpp"

namespace corvane::DebugDefine {

inline bool DEBUG_SERVER_LINK_OFF = false;
inline bool DEBUG_GAllARY_OPEN = false;
inline bool DEBUG_START_TAP = false;
inline bool DEBUG_DEAD_COMPLETE = false;
// Threshold of the game's levelled logger: messages below it are dropped.
inline LogLevel LOG_LEVEL = LogLevel::Error;
inline bool PLAY_LOG_SHOW_FILE = false;
inline bool DEBUG_TEXT_END_MARK = false;

// Applies one "NAME=VALUE": booleans take true/false, on/off or 1/0; LOG_LEVEL takes debug, info,
// warning, error or none. Returns why it could not, or none.
std::optional<std::string> applySetting(std::string_view assignment);
// Applies every line of a settings text and returns its errors as "source:line:column: message";
// the lines without error still apply.
std::vector<std::string> applySettings(std::string_view text, std::string_view source);
// Every switch back to its shipped value.
void resetToDefaults();

}  // namespace corvane::DebugDefine
