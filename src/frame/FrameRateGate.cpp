/*
 * Counts frames in windows of time and passes once a window got enough of them in time, or once
 * the summed waiting reaches the limit.
 */
#include "frame/FrameRateGate.h"

#include <cmath>

namespace frame {

void FrameRateGate::open(Demand demand, int fps) {
    // At 30 fps, 0.5 seconds and a share of 0.8 this is 15 * 0.8 = 12 frames.
    framesNeeded_ = std::floor(fps * demand.seconds) * demand.share;
    windowMillis_ = 1000 * demand.seconds;
    waitedMillis_ = 0;
    lastFrame_ = clock_.millis();
    startWindow();
}

void FrameRateGate::countFrame() {
    ++frames_;
    const double now = clock_.millis();
    // After excuse there is no last frame, so this adds zero.
    waitedMillis_ += now - lastFrame_.value_or(now);
    lastFrame_ = now;
}

bool FrameRateGate::passed() {
    if (waitedMillis_ >= PATIENCE_MILLIS)
        return true;
    if (frames_ < framesNeeded_)
        return false;
    if (clock_.millis() - windowStart_ <= windowMillis_)
        return true;
    startWindow();
    return false;
}

void FrameRateGate::startWindow() {
    frames_ = 0;
    windowStart_ = clock_.millis();
}

} // namespace frame
