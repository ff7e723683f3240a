#pragma once

#include "toolkit/DummySprite.h"
#include "toolkit/MyClickManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class DepthManager;

/// Scrolls a masked container up and down by dragging: a fling coasts, content pulled past an end springs
/// back, and child clips far outside the mask are hidden. Only the container's y changes.
///
/// The bounds are measured once. For new content, destroy the scroller, put the container back at its start,
/// and build another.
class MyScroll {
public:
    /// The container must have its mask and be in its scene. `minHitSize` is the least height that takes drags.
    MyScroll(display::Clip& target, MyClickManager& clicks, const Settings& settings, double minHitSize = 0);
    ~MyScroll();

    /// While stopped a drag still moves the container, but nothing coasts, springs back or is hidden.
    void _start() { started_ = true; }
    void _stop() { started_ = false; }
    void play_loop();
    /// Lets go of the container for good, as destroying the scroller does.
    void _remove();

    /// 1 with the start of the content shown, 0 with its end. Content that fits counts as at its start.
    double getNowPercent() const;
    void OrderDepth(double percents);
    bool isMoving() const;
    /// The container's resting y with the end of the content shown, and with its start.
    double minY() const { return minY_; }
    double maxY() const { return maxY_; }

    /// Lets a drag on another object scroll the container too.
    void addRegistHandler(display::Node& obj);
    /// Attaches a bar on a track, with buttons if both are given.
    void toUseDepthMeter(display::Clip& bar, display::Node& track, display::Node* up = nullptr,
                         display::Node* down = nullptr);
    void toEjectDepthMeter();

private:
    enum class Touch { Idle, Pressed, Dragging };
    enum class Bounce { None, ToMin, ToMax };

    void checkMySize(double minHitSize);
    void _tapDown(double stageY);
    void _move(double stageY);
    void _noTouch() { touch_ = Touch::Idle; }
    void aim();
    void coast();
    void _visibleCheck();

    display::ClipPtr container_;
    MyClickManager& clicks_;
    DummySprite surface_;
    std::unique_ptr<DepthManager> depthManager_;
    std::vector<display::NodePtr> handlers_;
    std::vector<platform::Connection> releases_;
    std::optional<display::Rect> window_;
    double minY_ = 0;
    double maxY_ = 0;
    double culledAtY_ = 0;
    bool started_ = false;
    Touch touch_ = Touch::Idle;
    Bounce bounce_ = Bounce::None;
    double pointerY_ = 0;
    double lastStep_ = 0;
    double speed_ = 0;
    platform::Lifetime lifetime_;
};

} // namespace toolkit
