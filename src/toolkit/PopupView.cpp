/*
 * Shows views as a stack above a backdrop layer, all children of one parent, and orders them by
 * adding them to that parent again. Opening and closing may play part of a view's timeline:
 * `startSegment` starts it, and `play_loop` sees that the clip has stopped and lets `endSegment`
 * finish the job. So `play_loop` has to run every frame, also for delayed pushes. The last element
 * of `views_` is the front view.
 */
#include "toolkit/PopupView.h"

namespace toolkit {

namespace {

constexpr double LAYER_OFFSET = -100;
constexpr int OPENING_FRAME = 2;

void raise(display::Node& node) {
    if (display::Clip* parent = node.parent())
        parent->addChild(node);
}

} // namespace

PopupView::PopupView(display::Clip& layer) : layer_(layer.shared()) {
    layer.setVisible(false);
    layer.setTouchChildren(false);
    layer.setPosition(LAYER_OFFSET, LAYER_OFFSET);
    setDefaultAlpha();
}

void PopupView::_init(const display::Clip& parentScene, RootAd rootAd) {
    display::Node* blocker = parentScene.find("noTouchView");
    blocker_ = blocker ? blocker->shared_from_this() : nullptr;
    rootAd_ = std::move(rootAd);
}

void PopupView::play_loop() {
    // The callback at the end of a segment may destroy this object, so its members are used
    // afterwards only if it still lives.
    const auto alive = lifetime_.watch();
    if (animating_ && !animating_->isPlaying())
        endSegment();
    if (!alive.expired())
        delayedPush_.tick();
}

void PopupView::pushNewView(display::Clip& newView, bool startAnimation) {
    // Raising orders only children of the same parent, so a view from elsewhere is ignored.
    if (newView.parent() != layer_->parent())
        return;
    // Called on every push, but `restart` follows only when the stack empties: three pushes and
    // three removals call `stop` three times and `restart` once.
    platform::callCopy(rootAd_.stop);
    layer_->setVisible(true);
    views_.push_back(newView.shared());
    raiseFrontView();
    status_ = PopupViewStatus::SHOWING;
    // A clip with a single frame has nothing to play and counts as shown at once.
    if (startAnimation && newView.totalFrames() > 1)
        startSegment(newView, OPENING_FRAME, PopupViewStatus::START_ANIMATION);
}

void PopupView::pushNewViewDelay(display::Clip& newView, int delay) {
    layer_->setVisible(true);
    // The captured pointer keeps the view alive during the wait. The layer is already visible by
    // then.
    delayedPush_.start(delay + 2, [this, view = newView.shared()] { pushNewView(*view); });
}

void PopupView::popView(bool isAnimation) {
    display::Clip* view = frontView();
    if (!view) {
        layer_->setVisible(false);
        platform::callCopy(rootAd_.restart);
    } else if (!isAnimation || view->currentFrame() == view->totalFrames()) {
        removeLastView();
    } else {
        // A view resting on frame 10 of 20 plays on from 11 and stays in the stack until it stops.
        // One already on frame 20 is removed directly above.
        startSegment(*view, view->currentFrame() + 1, PopupViewStatus::CLOSE_ANIMATION);
    }
}

void PopupView::removeLastView() {
    if (views_.empty()) {
        layer_->setVisible(false);
        return;
    }
    // Hidden before the pop, which may release the last reference to it.
    views_.back()->setVisible(false);
    views_.pop_back();
    if (display::Clip* background = layer_->findClip("background"))
        background->gotoAndStop(1);

    if (views_.empty()) {
        layer_->setVisible(false);
        platform::callCopy(rootAd_.restart);
    } else {
        raiseFrontView();
    }
    // Runs after the pop, so that the front clip goes beneath the view that is now in front.
    keepFrontClip();
}

void PopupView::removeAllView() {
    platform::callCopy(rootAd_.restart);
    if (!views_.empty())
        finishFrontMC();
    for (const auto& view : std::exchange(views_, {}))
        view->setVisible(false);
    layer_->setVisible(false);
}

void PopupView::showLastView() {
    if (views_.size() >= 2)
        views_[views_.size() - 2]->setVisible(true);
}

void PopupView::setFrontMC(display::Clip& clip) {
    if (!layer_->parent() || clip.parent() != layer_->parent())
        return;
    // Setting the same clip again must not record its raised position as the one to return to.
    if (frontClip_.get() != &clip) {
        finishFrontMC();
        frontClip_ = clip.shared();
        frontClipDepth_ = clip.parent()->childIndex(clip);
    }
    keepFrontClip();
}

void PopupView::finishFrontMC() {
    // The member is cleared first, so a second call does nothing. A clip that has lost its parent
    // is not put back.
    if (const auto clip = std::exchange(frontClip_, nullptr); clip && clip->parent())
        clip->parent()->addChildAt(clip, frontClipDepth_);
}

void PopupView::keepFrontClip() {
    if (!frontClip_ || views_.empty())
        return;
    // The order matters: the clip rises above the layer and the older views, then the front view
    // rises above the clip.
    raise(*frontClip_);
    raise(*views_.back());
}

void PopupView::raiseFrontView() {
    raise(*layer_);
    // Needs a view in the stack; both callers make sure of that.
    raise(*views_.back());
    views_.back()->setVisible(true);
}

void PopupView::startSegment(display::Clip& view, int frame, PopupViewStatus status) {
    if (blocker_) {
        // Raised after the view, so the blocker covers it while it plays.
        raise(*blocker_);
        blocker_->setVisible(true);
    }
    animating_ = view.shared();
    status_ = status;
    view.gotoAndPlay(frame);
}

void PopupView::endSegment() {
    if (blocker_)
        blocker_->setVisible(false);
    // Cleared before the closing steps, so that the callback below can start a new segment.
    animating_ = nullptr;
    if (status_ == PopupViewStatus::CLOSE_ANIMATION) {
        removeLastView();
        // Set even if other views remain in the stack.
        status_ = PopupViewStatus::NOT_SHOWING;
    } else {
        status_ = PopupViewStatus::SHOWING;
    }
    // Comes last, when the state is settled, because it may push another view or destroy this
    // object.
    finishAnimationFunction();
}

} // namespace toolkit
