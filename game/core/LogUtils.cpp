#include "game/core/LogUtils.hpp"

#include "game/core/DebugDefine.hpp"

namespace corvane::LogUtils {

void log(LogLevel level, std::string_view msg) {
    if (level == LogLevel::None || level < DebugDefine::LOG_LEVEL) return;
    Log::write(level, msg);
}

}  // namespace corvane::LogUtils
