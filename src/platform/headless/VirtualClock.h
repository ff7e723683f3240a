#pragma once

#include "platform/Clock.h"

namespace platform {

/// Time that passes only when told to. The calendar is Japan's, whatever the machine's own time zone.
class VirtualClock final : public Clock {
public:
    /// Where the wall clock starts: far enough from midnight that no test crosses it by accident.
    static constexpr LocalTime START{2024, 4, 10, 12, 0, 0};

    VirtualClock() { setLocalTime(START); }

    double millis() const override { return millis_; }
    std::int64_t wallSeconds() const override;
    LocalTime localTime(std::int64_t wallSeconds) const override;

    /// Moves both time bases on and runs nothing, as a stalled device does. It never goes back.
    void advanceTo(double millis);

    // These move the wall clock alone, which then runs on from there.

    void setWallSeconds(std::int64_t seconds);
    void setLocalTime(const LocalTime& time);
    void skipWallSeconds(std::int64_t seconds) { wallBase_ += seconds; }

private:
    double millis_ = 0;
    std::int64_t wallBase_ = 0;
    double wallSetAt_ = 0;
};

} // namespace platform
