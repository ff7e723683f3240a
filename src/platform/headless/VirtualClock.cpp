/*
 * Keeps one count of milliseconds that moves only on request, and derives the wall clock from it
 * as a base plus the whole seconds passed since that base was set. Both calendar conversions use
 * the same fixed offset, so they undo each other.
 */
#include "platform/headless/VirtualClock.h"

#include <algorithm>
#include <chrono>

namespace platform {

using namespace std::chrono;

namespace {
constexpr hours AHEAD_OF_UTC{9};
/// Sums of frame periods fall a rounding error short of the whole seconds that they stand for.
constexpr double ROUNDING_SLACK = 1e-3;
} // namespace

std::int64_t VirtualClock::wallSeconds() const {
    // With 999.9999 ms passed, the slack gives 1000.0009 / 1000, which is cut to 1; without it the
    // result would be 0.
    return wallBase_ + static_cast<std::int64_t>((millis_ - wallSetAt_ + ROUNDING_SLACK) / 1000);
}

LocalTime VirtualClock::localTime(std::int64_t wallSeconds) const {
    const sys_seconds moment = sys_seconds(seconds(wallSeconds)) + AHEAD_OF_UTC;
    // `floor` gives the midnight before the moment even for times before 1970, so the time of day
    // is never negative.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

void VirtualClock::advanceTo(double millis) {
    millis_ = std::max(millis_, millis);
}

void VirtualClock::setWallSeconds(std::int64_t seconds) {
    wallBase_ = seconds;
    wallSetAt_ = millis_;
}

void VirtualClock::setLocalTime(const LocalTime& time) {
    const sys_days midnight = year(time.year) / time.month / time.day;
    const sys_seconds moment =
        midnight + hours(time.hour) + minutes(time.minute) + seconds(time.second) - AHEAD_OF_UTC;
    setWallSeconds(moment.time_since_epoch().count());
}

} // namespace platform
