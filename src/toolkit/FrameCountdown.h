#pragma once

#include "platform/Callback.h"

namespace toolkit {

/// A wait counted in frames. Its owner ticks it once a frame.
class FrameCountdown {
public:
    /// Runs out on the `frames`-th tick from now (the first, for 0 or less). Replaces a wait under way.
    void start(int frames, platform::Callback then = {}) {
        remaining_ = frames > 1 ? frames : 1;
        then_ = std::move(then);
    }

    void cancel() {
        remaining_ = 0;
        then_.reset();
    }

    bool running() const { return remaining_ > 0; }

    /// True on the tick that ends the wait, after the callback. That may start the next wait.
    bool tick() {
        if (!running() || --remaining_ > 0)
            return false;
        then_();
        return true;
    }

private:
    int remaining_ = 0;
    platform::Once<> then_;
};

} // namespace toolkit
