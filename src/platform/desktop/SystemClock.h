#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace platform {

/// The computer's clocks, with the calendar of the user's time zone.
class SystemClock final : public Clock {
public:
    double millis() const override;
    std::int64_t wallSeconds() const override;
    LocalTime localTime(std::int64_t wallSeconds) const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace platform
