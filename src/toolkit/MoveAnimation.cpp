/*
 * Slides a node's x by counting ticks, with the report one tick after the arrival.
 */
#include "toolkit/MoveAnimation.h"

#include <cmath>

namespace toolkit {

void MoveAnimation::moveToX(double startPositionX, double goalPositionX, int animationFrames) {
    running_ = true;
    startX_ = startPositionX;
    goalX_ = goalPositionX;
    frames_ = animationFrames;
    count_ = 0;
    node_->setX(startX_);
}

void MoveAnimation::moving() {
    // From 0 to 100 in 4 frames: 25, 50, 75, 100. A length of 0 never divides.
    node_->setX(count_ < frames_ ? std::lerp(startX_, goalX_, static_cast<double>(count_) / frames_) : goalX_);
}

void MoveAnimation::play_loop() {
    if (!running_)
        return;
    if (count_ < frames_) {
        ++count_;
        moving();
        return;
    }
    // Cleared first, so the callback may start another move.
    running_ = false;
    node_->setX(goalX_);
    finishFunc();
}

} // namespace toolkit
