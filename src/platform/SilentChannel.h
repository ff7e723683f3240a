#pragma once

#include "platform/Audio.h"
#include "platform/Loop.h"

namespace platform {

/// A pass through a sound that nobody hears. It keeps time on the loop, so fades and completions still happen.
class SilentChannel : public SoundChannel {
public:
    /// The length of a sound whose file is missing or unreadable.
    static constexpr double UNKNOWN_LENGTH = 1000;

    SilentChannel(Loop& loop, const Clock& clock, double length, double offset, double volume,
                  Callback complete);

    double position() const override;
    double volume() const override { return volume_; }
    void setVolume(double volume) override;

private:
    const Clock& clock_;
    double length_;
    double origin_; ///< The clock reading at which the sound's very beginning would have played.
    double volume_;
    Connection end_;
};

} // namespace platform
