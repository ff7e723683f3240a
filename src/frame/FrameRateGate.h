#pragma once

#include "platform/Clock.h"

#include <optional>

namespace frame {

/// Decides when the display runs smoothly enough to reveal a new scene: a share of the frames due in a window
/// of time must have come within that window. A device that never manages it is let through after a while.
class FrameRateGate {
public:
    static constexpr double PATIENCE_MILLIS = 5000;

    struct Demand {
        double share = 0;
        double seconds = 0;
    };

    explicit FrameRateGate(const platform::Clock& clock) : clock_(clock) {}

    /// Starts the first window.
    void open(Demand demand, int fps);
    void countFrame();
    /// The time from the last frame to the next is not the display's fault, and uses up no patience.
    void excuse() { lastFrame_.reset(); }
    /// A window that turns out to have failed starts the next one.
    bool passed();

private:
    void startWindow();

    const platform::Clock& clock_;
    double framesNeeded_ = 0;
    double windowMillis_ = 0;
    double windowStart_ = 0;
    int frames_ = 0;
    std::optional<double> lastFrame_;
    double waitedMillis_ = 0;
};

} // namespace frame
