// Local time stamps written "yyyyMMddHHmmss".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/WallClock.hpp"

namespace corvane::TimeUtils {

inline constexpr std::string_view TIME_FORMAT = "yyyyMMddHHmmss";

std::string todayTimeStr();
std::string format(const LocalDateTime& t);
// Parses exactly TIME_FORMAT (14 digits, a real calendar date and time); none otherwise.
std::optional<LocalDateTime> strToDateTime(std::string_view str);

}  // namespace corvane::TimeUtils
