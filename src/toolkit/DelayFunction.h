#pragma once

#include "toolkit/FrameCountdown.h"

namespace toolkit {

/// Calls the same function each time `maxCount` whole ticks have passed since a start: on tick `maxCount` + 1.
class DelayFunction {
public:
    DelayFunction(int maxCount, platform::Callback func) : maxCount_(maxCount), func_(std::move(func)) {}

    void startDelayCount() { countdown_.start(maxCount_ + 1, func_); }
    /// True on the tick that fires.
    bool play_loop() { return countdown_.tick(); }

private:
    int maxCount_;
    platform::Callback func_;
    FrameCountdown countdown_;
};

} // namespace toolkit
