// The local date and time of day: the only source of the wall clock for engine and game code.
// Frame timing never uses it; it is for dates (stamps, "a day has passed").
#pragma once

#include <compare>

namespace corvane {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalDateTime now() const = 0;
};

}  // namespace corvane
