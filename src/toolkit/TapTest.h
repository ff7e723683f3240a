#pragma once

#include "display/Node.h"
#include "platform/Clock.h"

#include <cmath>

namespace toolkit {

/// Tells a tap from a drag on something that scrolls. Give it the press, then ask about the click.
class TapTest {
public:
    static constexpr double MAX_TRAVEL = 10;
    static constexpr double MAX_MILLIS = 200;

    explicit TapTest(const platform::Clock& clock) : clock_(clock) {}

    void press(const display::PointerEvent& event) {
        pressY_ = event.stage.y;
        pressTime_ = clock_.millis();
    }

    /// The finger was lifted at about the height at which it came down.
    bool stayedInPlace(const display::PointerEvent& click) const {
        return std::abs(click.stage.y - pressY_) <= MAX_TRAVEL;
    }

    /// It stayed in place and was lifted quickly.
    bool isTap(const display::PointerEvent& click) const {
        return stayedInPlace(click) && clock_.millis() - pressTime_ <= MAX_MILLIS;
    }

private:
    const platform::Clock& clock_;
    double pressY_ = 0;
    double pressTime_ = 0;
};

} // namespace toolkit
