#pragma once

#include <cstdint>

namespace platform {

/// A moment on the player's own calendar. Month and day count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The two time bases: a steady one for timers and gates, and the wall clock for what is saved.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the app started. Never goes back.
    virtual double millis() const = 0;
    /// Whole seconds since 1970.
    virtual std::int64_t wallSeconds() const = 0;
    virtual LocalTime localTime(std::int64_t wallSeconds) const = 0;
};

} // namespace platform
