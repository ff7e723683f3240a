#pragma once

#include "platform/Callback.h"
#include "platform/Clock.h"
#include "platform/Signal.h"

#include <map>
#include <optional>

namespace platform {

/// Decides what runs when on the game's one thread: frames at a steady rate, and timers between them. It
/// never waits by itself. A backend sleeps (or moves its virtual clock) until `nextDue`, then calls `runDue`.
class Loop {
public:
    static constexpr int DEFAULT_FRAME_RATE = 24;

    explicit Loop(const Clock& clock);

    /// The three steps of a frame, in this order. The display listens to the first and the last; game code
    /// listens to `frame`, the per-frame event.
    Signal<> beforeFrame;
    Signal<> frame;
    Signal<> afterFrame;

    /// Calls back once, after `millis`. Timers that fall due together fire in the order they were started.
    Connection after(double millis, Callback callback);
    /// Calls back every `millis`.
    Connection every(double millis, Callback callback);

    int frameRate() const { return frameRate_; }
    /// At 0 no frame runs; timers go on.
    void setFrameRate(int framesPerSecond);
    std::int64_t frameCount() const { return frameCount_; }

    /// The clock reading at which there is work again, if any is planned.
    std::optional<double> nextDue();
    /// Runs the timers that are due, then a frame if one is due. Frames missed by a slow device are dropped.
    void runDue();

private:
    struct Timer : Subscription {
        Callback callback;
        double period = 0; ///< 0 for a timer that fires once.
    };

    Connection start(double millis, double period, Callback callback);
    void runTimers(double now);

    const Clock& clock_;
    std::multimap<double, std::weak_ptr<Timer>> timers_;
    int frameRate_ = DEFAULT_FRAME_RATE;
    double nextFrame_;
    std::int64_t frameCount_ = 0;
};

} // namespace platform
