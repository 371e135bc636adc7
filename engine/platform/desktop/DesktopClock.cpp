/*
 * Reads the system clock in whole seconds and splits it into local calendar fields.
 */
#include <chrono>
#include <ctime>

#include "engine/platform/desktop/DesktopServices.hpp"

namespace corvane {

LocalDateTime DesktopClock::now() const {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace corvane
