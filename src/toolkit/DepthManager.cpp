/*
 * Links a scroller and its bar in both directions. The scroller's position places the bar through
 * `synchroDepth`, while drags on the track and taps on the buttons send an order to the scroller.
 * Y grows downwards, so position 1 lies at `minY_` and 0 at `maxY_`.
 */
#include "toolkit/DepthManager.h"

#include "toolkit/KUtil.h"
#include "toolkit/MyScroll.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

/// The share of the whole way that one tap on a button scrolls.
constexpr double BUTTON_STEP = 0.05;

} // namespace

DepthManager::DepthManager(MyScroll& monitor, MyClickManager& clicks, display::Clip& bar, display::Node& track)
    : monitor_(monitor), clicks_(clicks), bar_(bar.shared()), track_(track.shared_from_this()) {
    const display::Rect extent = track.boundsInParent();
    minY_ = extent.y + bar.height() / 2;
    // Half the bar is kept free at each end: a track from 100 to 500 with a bar 40 high gives 120
    // to 480. A bar taller than the track leaves a single point.
    maxY_ = std::max(minY_, extent.bottom() - bar.height() / 2);
    // The bar lets touches through, so that a drag begun on it reaches the track's listener.
    KUtil::mcSelfMouseEnaChildFalse({&bar});
    clicks.addEventListenerMove(track, lifetime_,
                                [this](const display::PointerEvent& e) { _barMove(e.stage); });
}

DepthManager::~DepthManager() {
    clicks_.removeEventListener(*track_);
    for (const auto& button : buttons_)
        clicks_.removeEventListener(*button);
}

void DepthManager::addUpDownBtn(display::Node& up, display::Node& down) {
    addButton(up, BUTTON_STEP);
    addButton(down, -BUTTON_STEP);
}

void DepthManager::addButton(display::Node& button, double step) {
    clicks_.addEventListener(button, lifetime_, [this, step] {
        monitor_.OrderDepth(std::clamp(monitor_.getNowPercent() + step, 0.0, 1.0));
    });
    buttons_.push_back(button.shared_from_this());
}

void DepthManager::synchroDepth(double percents) {
    if (std::exchange(shown_, percents) != percents)
        placeBar(std::lerp(maxY_, minY_, percents));
}

void DepthManager::_barMove(display::Point pointer) {
    // Without a range, the division below would be by zero.
    if (!track_->parent() || maxY_ == minY_)
        return;
    placeBar(track_->parent()->globalToLocal(pointer).y);
    // Undoes the interpolation of `synchroDepth`: in a range of 120 to 480, y 390 gives 0.25.
    // Reading the clamped bar keeps the order within 0 to 1.
    monitor_.OrderDepth((maxY_ - bar_->y()) / (maxY_ - minY_));
}

void DepthManager::placeBar(double y) {
    bar_->setY(std::clamp(y, minY_, maxY_));
}

} // namespace toolkit
