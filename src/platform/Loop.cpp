/*
 * Keeps timers in a map sorted by due time and runs them ahead of the frame in `runDue`. The map
 * holds weak pointers; the `Connection` given to the caller owns the timer, so dropping it cancels
 * the timer and its entry is discarded later.
 */
#include "platform/Loop.h"

#include <algorithm>

namespace platform {

Loop::Loop(const Clock& clock) : clock_(clock), nextFrame_(clock.millis() + 1000.0 / frameRate_) {}

Connection Loop::after(double millis, Callback callback) {
    return start(millis, 0, std::move(callback));
}

Connection Loop::every(double millis, Callback callback) {
    // A period of 0 marks a one-shot timer, so a repeating one gets at least 1 ms.
    const double period = std::max(millis, 1.0);
    return start(period, period, std::move(callback));
}

Connection Loop::start(double millis, double period, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->period = period;
    timers_.emplace(clock_.millis() + std::max(millis, 0.0), timer);
    return Connection(std::move(timer));
}

void Loop::setFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0 && framesPerSecond != frameRate_)
        nextFrame_ = clock_.millis() + 1000.0 / framesPerSecond;
    frameRate_ = std::max(framesPerSecond, 0);
}

std::optional<double> Loop::nextDue() {
    while (!timers_.empty() && timers_.begin()->second.expired())
        timers_.erase(timers_.begin());

    std::optional<double> due;
    if (frameRate_ > 0)
        due = nextFrame_;
    if (!timers_.empty())
        due = std::min(due.value_or(timers_.begin()->first), timers_.begin()->first);
    return due;
}

void Loop::runDue() {
    const double now = clock_.millis();
    runTimers(now);
    if (frameRate_ == 0 || now < nextFrame_)
        return;

    const double period = 1000.0 / frameRate_;
    // Counting from the planned time keeps the rate steady. With a period of 40 and a frame
    // planned for 100, running at 110 plans 140, but running at 200 drops the missed frames and
    // plans 240.
    nextFrame_ += period;
    if (nextFrame_ <= now)
        nextFrame_ = now + period;
    ++frameCount_;
    beforeFrame.emit();
    frame.emit();
    afterFrame.emit();
}

void Loop::runTimers(double now) {
    // Only what is due on entry runs, so a timer that restarts itself cannot starve the frames.
    const auto end = timers_.upper_bound(now);
    // The copy lets callbacks add timers freely, and its weak pointers let one callback cancel
    // another that is due in the same round.
    const std::vector<std::pair<double, std::weak_ptr<Timer>>> due(timers_.begin(), end);
    timers_.erase(timers_.begin(), end);

    for (const auto& [time, weak] : due) {
        const auto timer = weak.lock();
        if (!timer || !timer->active)
            continue;
        // Rescheduling comes before the call, so the callback may end its own timer.
        if (timer->period > 0)
            timers_.emplace(time + timer->period > now ? time + timer->period : now + timer->period, timer);
        else
            timer->active = false;
        timer->callback();
    }
}

} // namespace platform
