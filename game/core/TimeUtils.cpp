/*
 * Writes local date-times as 14-digit stamps and reads them back, refusing text that is not a real
 * calendar date and time.
 */
#include "game/core/TimeUtils.hpp"

#include <cstdio>

#include "engine/platform/Platform.hpp"

namespace corvane::TimeUtils {
namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table directly; strToDateTime tests that
    // before it calls here.
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::string format(const LocalDateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

std::string todayTimeStr() { return format(Platform::current().clock().now()); }

std::optional<LocalDateTime> strToDateTime(std::string_view str) {
    // The fixed offsets used below reach index 13, so the length has to be settled first.
    if (str.size() != TIME_FORMAT.size()) return std::nullopt;
    for (char c : str)
        if (c < '0' || c > '9') return std::nullopt;
    auto number = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (str[i] - '0');
        return v;
    };
    LocalDateTime t{number(0, 4), number(4, 2), number(6, 2), number(8, 2), number(10, 2), number(12, 2)};
    // The order matters: the month is tested before daysInMonth uses it. Having only digits rules
    // out negative values, so the time needs upper bounds alone. "20230229120000" fails on the
    // day, while "20240229120000" passes.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

}  // namespace corvane::TimeUtils
