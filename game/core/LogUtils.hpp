// The game's levelled logger: messages below the developer switch LOG_LEVEL are dropped.
#pragma once

#include <string_view>

#include "engine/log/Log.hpp"

namespace corvane::LogUtils {

using LogLevel = corvane::LogLevel;

void log(LogLevel level, std::string_view msg);
inline void debug(std::string_view msg) { log(LogLevel::Debug, msg); }
inline void info(std::string_view msg) { log(LogLevel::Info, msg); }
inline void warning(std::string_view msg) { log(LogLevel::Warning, msg); }
inline void error(std::string_view msg) { log(LogLevel::Error, msg); }

}  // namespace corvane::LogUtils
