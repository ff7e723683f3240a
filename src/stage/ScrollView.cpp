/*
 * Has a scroller only from the first initScroll() on; until then play_loop() has nothing to step.
 */
#include "stage/ScrollView.h"

namespace stage {

ScrollView::ScrollView(display::Clip& view, toolkit::MyClickManager& clicks, const toolkit::Settings& settings)
    : Base_pop(view), clicks_(clicks), settings_(settings), container_(view.clip("container")),
      container_def_Y_(container_.y()) {}

void ScrollView::play_loop() {
    if (myScroll_)
        myScroll_->play_loop();
}

void ScrollView::initScroll() {
    view().setVisible(true);
    // The container returns to its starting position before the new scroller is made, so that the
    // last drag does not carry over.
    myScroll_.reset();
    container_.setY(container_def_Y_);
    container_.setMask(view().node("scrollMask").shared_from_this());
    myScroll_.emplace(container_, clicks_, settings_)._start();
}

} // namespace stage
