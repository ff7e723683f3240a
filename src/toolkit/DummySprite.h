#pragma once

#include "display/Clip.h"
#include "toolkit/Settings.h"

namespace toolkit {

/// A black rectangle that serves as the hit area of the clip that holds it: hidden, the touch surface of a
/// scroller; shown, the veil behind a pop-up. It leaves that clip when it is destroyed.
class DummySprite {
public:
    static constexpr double BASE_ALPHA = 0.75;

    explicit DummySprite(const Settings& settings);
    DummySprite(const DummySprite&) = delete;
    DummySprite& operator=(const DummySprite&) = delete;
    ~DummySprite() { _remove(); }

    display::Node& node() const { return *node_; }

    /// Joins `user` at alpha 0.3, taller than asked by half the display's extra height. The default rectangle
    /// covers the whole display.
    void _start(display::Clip& user, double positionX = -120, double positionY = -150, double width = 880,
                double height = 1420, int layerIndex = 0);
    void _remove();

    /// One step of a fade to `BASE_ALPHA`, or to 0. True once it is there.
    bool _alpha_plus_and_check();
    bool _alpha_minus_and_check();
    /// Alpha as a share of `BASE_ALPHA`.
    void _alpha_plus_loop(double share) { node_->setAlpha(share * BASE_ALPHA); }
    void _alpha_plus_loop_zero(double share) { _alpha_plus_loop(1 - share); }
    void _alpha_minus_loop(double step, double steps) { _alpha_plus_loop(steps != 0 ? step / steps : 0); }

private:
    display::ClipPtr node_;
    int extraHeight_;
};

} // namespace toolkit
