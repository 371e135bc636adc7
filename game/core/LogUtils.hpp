// The game's levelled logger: messages below the developer switch LOG_LEVEL are dropped. Each level
// takes a plain message or a format string with its arguments.
#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/log/Log.hpp"

namespace corvane::LogUtils {

using LogLevel = corvane::LogLevel;

// False for a level the developer switch drops, so its message is never formatted.
bool enabled(LogLevel level);
void log(LogLevel level, std::string_view msg);
inline void debug(std::string_view msg) { log(LogLevel::Debug, msg); }
inline void info(std::string_view msg) { log(LogLevel::Info, msg); }
inline void warning(std::string_view msg) { log(LogLevel::Warning, msg); }
inline void error(std::string_view msg) { log(LogLevel::Error, msg); }

template <class... Args>
void logf(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(level)) Log::write(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class Arg, class... Args>
void debug(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
    logf(LogLevel::Debug, f, std::forward<Arg>(a), std::forward<Args>(args)...);
}
template <class Arg, class... Args>
void info(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
    logf(LogLevel::Info, f, std::forward<Arg>(a), std::forward<Args>(args)...);
}
template <class Arg, class... Args>
void warning(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
    logf(LogLevel::Warning, f, std::forward<Arg>(a), std::forward<Args>(args)...);
}
template <class Arg, class... Args>
void error(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
    logf(LogLevel::Error, f, std::forward<Arg>(a), std::forward<Args>(args)...);
}

}  // namespace corvane::LogUtils
