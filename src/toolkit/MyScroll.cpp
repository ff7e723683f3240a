/*
 * Moves a container's y directly while a drag lasts, and by a decaying speed once the finger is
 * gone. The constructor measures the two resting positions and registers the touch callbacks,
 * which switch `touch_` between its states. `play_loop` has to run once a frame: when idle it lets
 * `aim` choose a bounce and `coast` apply the speed, then it hides distant children and updates
 * the depth meter. A drag and the coasting share `speed_` and `lastStep_`, so the last step of a
 * drag becomes the speed of the fling.
 */
#include "toolkit/MyScroll.h"

#include "toolkit/DepthManager.h"
#include "toolkit/IFScene.h"
#include "toolkit/Utility.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

/// The pointer must be this far from the press before the content follows it.
constexpr double DRAG_THRESHOLD = 6;
/// The share of its speed that the content keeps from frame to frame.
constexpr double FRICTION = 0.92;
// Friction alone never brings the speed to zero, so it is cut off here. A fling of 10 a frame
// stops on its 47th frame.
constexpr double REST_SPEED = 0.2;
constexpr double VISIBLE_SPEED = 5;
/// A bounce starts at the overshoot divided by this.
constexpr double BOUNCE_DIVISOR = 8;

} // namespace

MyScroll::MyScroll(display::Clip& target, MyClickManager& clicks, const Settings& settings, double minHitSize)
    : container_(target.shared()), clicks_(clicks), surface_(settings) {
    // A finger can lift away from the container, where the container's own listeners do not
    // notice. So a release or roll-out on the scene, or the pointer leaving the stage, ends the
    // touch as well.
    if (const IFScene* scene = findScene(target))
        for (const auto phase : {display::PointerPhase::Release, display::PointerPhase::RollOut})
            releases_.push_back(scene->view().onPointer(phase, [this](const auto&) { _noTouch(); }));
    releases_.push_back(clicks.stage().pointerLeft.connect([this] { _noTouch(); }));
    addRegistHandler(target);
    checkMySize(minHitSize);
}

MyScroll::~MyScroll() {
    _remove();
}

void MyScroll::_remove() {
    surface_._remove();
    toEjectDepthMeter();
    // This drops the whole entry of each object, including callbacks that others registered on it.
    for (const auto& handler : std::exchange(handlers_, {}))
        clicks_.removeEventListener(*handler);
    releases_.clear();
    // Removing a listener does not stop a callback that is already queued; ending the old lifetime
    // does.
    lifetime_.renew();
    started_ = false;
    touch_ = Touch::Idle;
    speed_ = lastStep_ = 0;
}

void MyScroll::addRegistHandler(display::Node& obj) {
    // Registering an object twice would throw, because its slots are already taken.
    if (std::ranges::find(handlers_, &obj, &display::NodePtr::get) != handlers_.end())
        return;
    clicks_.addEventListenerMove(obj, lifetime_, [this](const display::PointerEvent& e) { _move(e.stage.y); });
    // Must come before the release listener: a press registration also requires the release slot
    // to be free, and would throw once that is filled.
    clicks_.addEventListenerDown(obj, lifetime_,
                                 [this](const display::PointerEvent& e) { _tapDown(e.stage.y); });
    clicks_.addEventListenerUP(obj, lifetime_, [this] { _noTouch(); });
    clicks_.addEventListenerOut(obj, lifetime_, [this] { _noTouch(); });
    handlers_.push_back(obj.shared_from_this());
}

void MyScroll::checkMySize(double minHitSize) {
    const display::Rect content = container_->localBounds();
    surface_._start(*container_, content.x, content.y, content.width, std::max(content.height, minHitSize));
    surface_.node().setVisible(false);

    const double startY = container_->y();
    const display::Rect extent = container_->boundsInParent();
    if (container_->mask())
        window_ = (container_->matrix() * container_->maskMatrix()).map(container_->mask()->localBounds());
    // With a window from 100 to 500 and distances of 800 to the bottom and 0 to the top, `minY_`
    // is −300 and `maxY_` 100, a travel of 400.
    minY_ = (window_ ? window_->bottom() : startY) - Utility::_abs2pt(extent.bottom(), startY);
    maxY_ = (window_ ? window_->y : startY) + Utility::_abs2pt(extent.y, startY);
    // Content shorter than the window makes the range negative: a bottom distance of 200 gives a
    // `minY_` of 300 against 100. Both ends then become the start, so that any drag springs back
    // there.
    if (maxY_ < minY_ || extent.empty())
        minY_ = maxY_ = startY;
}

void MyScroll::_tapDown(double stageY) {
    if (touch_ == Touch::Pressed)
        return;
    touch_ = Touch::Pressed;
    bounce_ = Bounce::None;
    // A press catches content that is still coasting.
    speed_ = lastStep_ = 0;
    pointerY_ = stageY;
}

void MyScroll::_move(double stageY) {
    // `pointerY_` keeps the place of the press until the threshold is passed, so slow movement
    // adds up. Pressed at 100, a pointer at 103 moves nothing; at 107 the first step is the full
    // 7.
    if (touch_ == Touch::Pressed && std::abs(pointerY_ - stageY) >= DRAG_THRESHOLD)
        touch_ = Touch::Dragging;
    // Drags are called directly but presses are delayed, so a drag may come before its `_tapDown`;
    // it is ignored here.
    if (touch_ != Touch::Dragging)
        return;
    // A finger held still gives a step of 0, and so no fling when it lifts. The position is not
    // clamped, which lets the content be pulled past its ends.
    speed_ = lastStep_ = stageY - std::exchange(pointerY_, stageY);
    container_->setY(container_->y() + lastStep_);
}

void MyScroll::play_loop() {
    if (!started_)
        return;
    if (touch_ == Touch::Idle) {
        // A bounce under way keeps its first speed and is not aimed again.
        if (bounce_ == Bounce::None)
            aim();
        if (speed_ != 0)
            coast();
    }
    _visibleCheck();
    if (depthManager_)
        depthManager_->synchroDepth(getNowPercent());
}

void MyScroll::aim() {
    const double y = container_->y();
    const double bound = std::clamp(y, minY_, maxY_);
    if (y == bound)
        return;
    // At 140 with a `maxY_` of 100 the speed starts at −5. Friction would let that carry about 57,
    // so the bounce does not die out before its end.
    speed_ = (bound - y) / BOUNCE_DIVISOR;
    bounce_ = y < bound ? Bounce::ToMin : Bounce::ToMax;
}

void MyScroll::coast() {
    speed_ *= FRICTION;
    // Let go by a still finger, the content is aimed afresh every frame and so eases in instead of snapping.
    if (std::abs(lastStep_) < 1) {
        lastStep_ = 0;
        bounce_ = Bounce::None;
    }
    if (std::abs(speed_) < REST_SPEED) {
        speed_ = 0;
        bounce_ = Bounce::None;
    }

    double y = container_->y() + speed_;
    // The steps rarely hit the end exactly, so crossing it counts as arrival. In the example above
    // the 15th step would reach about 99, and y is set to 100 instead.
    if ((bounce_ == Bounce::ToMax && y <= maxY_) || (bounce_ == Bounce::ToMin && y >= minY_)) {
        y = bounce_ == Bounce::ToMax ? maxY_ : minY_;
        speed_ = 0;
        bounce_ = Bounce::None;
    }
    container_->setY(y);
}

void MyScroll::_visibleCheck() {
    const double y = container_->y();
    // A container at rest skips the walk over its children. Without a mask there is no window, and
    // their visibility is left alone.
    if (!window_ || std::exchange(culledAtY_, y) == y)
        return;
    for (const auto& child : container_->children()) {
        if (!child->asClip() || child.get() == &surface_.node())
            continue;
        const display::Rect bounds = child->boundsInParent();
        const double top = y + bounds.y;
        // With a window from 100 to 500, a child 50 high is shown while its top lies between 50
        // and 550, so it appears one height early at the lower edge.
        child->setVisible(top + bounds.height >= window_->y && top - bounds.height <= window_->bottom());
    }
}

double MyScroll::getNowPercent() const {
    return maxY_ > minY_ ? std::clamp((container_->y() - minY_) / (maxY_ - minY_), 0.0, 1.0) : 1;
}

void MyScroll::OrderDepth(double percents) {
    // The inverse of `getNowPercent`: from −300 to 100, a value of 0.5 gives −100. Values outside
    // 0 to 1 are not clamped and go past the ends.
    container_->setY(std::lerp(minY_, maxY_, percents));
}

bool MyScroll::isMoving() const {
    return std::abs(speed_) > VISIBLE_SPEED || std::abs(lastStep_) > VISIBLE_SPEED;
}

void MyScroll::toUseDepthMeter(display::Clip& bar, display::Node& track, display::Node* up,
                               display::Node* down) {
    // The old meter must be gone before the new one is built; the assignment alone would destroy
    // it only afterwards.
    toEjectDepthMeter();
    depthManager_ = std::make_unique<DepthManager>(*this, clicks_, bar, track);
    if (up && down)
        depthManager_->addUpDownBtn(*up, *down);
}

void MyScroll::toEjectDepthMeter() {
    depthManager_.reset();
}

} // namespace toolkit
