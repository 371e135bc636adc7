/*
 * Filters log messages by level and hands those that pass to Log::write; level None never passes.
 */
#include "game/core/LogUtils.hpp"

#include "game/core/DebugDefine.hpp"

namespace corvane::LogUtils {

bool enabled(LogLevel level) { return level != LogLevel::None && level >= DebugDefine::LOG_LEVEL; }

void log(LogLevel level, std::string_view msg) {
    if (enabled(level)) Log::write(level, msg);
}

}  // namespace corvane::LogUtils
