#pragma once

#include "display/Node.h"
#include "platform/Callback.h"

namespace toolkit {

/// Moves a node's x at an even pace. Its owner calls `play_loop` once a frame.
class MoveAnimation {
public:
    explicit MoveAnimation(display::Node& node) : node_(node.shared_from_this()) {}

    display::Node& animeMC() const { return *node_; }

    platform::Once<> finishFunc;

    /// Puts the node on the start. It stands on the goal at tick `animationFrames`; the next tick reports.
    void moveToX(double startPositionX, double goalPositionX, int animationFrames);
    void play_loop();
    /// Puts the node where the move has got to.
    void moving();
    bool isAnimation() const { return running_; }

private:
    display::NodePtr node_;
    bool running_ = false;
    int frames_ = 0;
    int count_ = 0;
    double startX_ = 0;
    double goalX_ = 0;
};

} // namespace toolkit
