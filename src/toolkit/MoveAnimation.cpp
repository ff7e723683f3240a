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

void MoveAnimation::play_loop() {
    if (!running_)
        return;
    if (count_ < frames_) {
        node_->setX(std::lerp(startX_, goalX_, static_cast<double>(++count_) / frames_));
        return;
    }
    running_ = false;
    node_->setX(goalX_);
    finishFunc();
}

} // namespace toolkit
