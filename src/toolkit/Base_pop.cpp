/*
 * Shows and hides a pop-up's view, and ties a background's alpha to the progress of a followed
 * clip.
 */
#include "toolkit/Base_pop.h"

namespace toolkit {

namespace {

constexpr double PARKED_X = 3000;

} // namespace

Base_pop::Base_pop(display::Clip& view) : view_(view.shared()) {
    view.setVisible(false);
    view.gotoAndStop(1);
}

void Base_pop::play_loop() {
    // At a stored alpha of 0.8, frame 5 of 20 gives 0.2.
    if (background_)
        background_->setAlpha(backgroundAlpha_ * followed_->currentFrame() / followed_->totalFrames());
}

void Base_pop::to_start() {
    view_->setPosition(0, 0);
    view_->setVisible(true);
    view_->gotoAndPlay(1);
    if (background_)
        background_->setAlpha(0);
}

void Base_pop::to_stop() {
    view_->setX(PARKED_X);
    view_->setVisible(false);
}

void Base_pop::setSynchroBgAlpha(display::Node& background, display::Clip& target) {
    // Has to be read before `to_start`, which sets the background's alpha to 0.
    backgroundAlpha_ = background.alpha();
    background_ = background.shared_from_this();
    followed_ = target.shared();
}

} // namespace toolkit
