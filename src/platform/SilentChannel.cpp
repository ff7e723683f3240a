#include "platform/SilentChannel.h"

#include <algorithm>

namespace platform {

namespace {
/// A sound that is restarted at its very end must not hold the loop in one moment for ever.
constexpr double SHORTEST_PASS = 1;
} // namespace

SilentChannel::SilentChannel(Loop& loop, const Clock& clock, double length, double offset, double volume,
                             Callback complete)
    : clock_(clock), length_(length), origin_(clock.millis() - std::clamp(offset, 0.0, length)),
      volume_(clampVolume(volume)) {
    if (complete)
        end_ = loop.after(std::max(origin_ + length - clock.millis(), SHORTEST_PASS), std::move(complete));
}

double SilentChannel::position() const {
    return std::min(clock_.millis() - origin_, length_);
}

void SilentChannel::setVolume(double volume) {
    volume_ = clampVolume(volume);
}

} // namespace platform
