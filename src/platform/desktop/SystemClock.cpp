/*
 * Measures elapsed time with the steady clock, which does not jump when the computer's time is
 * set, and takes dates from the wall clock.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform {

double SystemClock::millis() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::wallSeconds() const {
    return std::time(nullptr);
}

LocalTime SystemClock::localTime(std::int64_t wallSeconds) const {
    const std::time_t moment = wallSeconds;
    std::tm parts{};
    if (!::localtime_r(&moment, &parts))
        return {};
    // `tm` counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace platform
