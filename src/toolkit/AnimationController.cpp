/*
 * Advances one clip's segment and its two fades tick by tick. The start calls put the clip into
 * its first state and set fields, and `play_loop` steps the segment first, then the fade-out, then
 * the fade-in. All three report through the same one-shot `finishFunc`, so the first to end uses
 * it up unless the callback sets a new one.
 */
#include "toolkit/AnimationController.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

AnimationController::AnimationController(display::Clip& clip) : clip_(clip.shared()) {}

void AnimationController::play_loop() {
    // A callback may destroy this runner, so the later steps test this local watch before they
    // touch a member.
    const auto alive = lifetime_.watch();
    if (stepSegment())
        finishFunc.report(finishArg);
    if (!alive.expired() && stepFade(fadingOut_, 1, 0))
        finishFunc.report(finishArg);
    if (!alive.expired() && stepFade(fadingIn_, 0, 1))
        finishFunc.report(finishArg);
}

bool AnimationController::stepSegment() {
    if (segment_ == Segment::Idle)
        return false;
    // Tested before the stop check, so a trigger on the segment's last frame still fires. A
    // `triggerFrame_` of 0 means no trigger.
    if (triggerFrame_ > 0 && clip_->currentFrame() == triggerFrame_) {
        triggered_->setVisible(true);
        triggered_->gotoAndPlay(2);
    }
    if (clip_->isPlaying())
        return false;
    // A loop starts over here and never reports; only a plain segment ends in a report.
    if (segment_ == Segment::Looping) {
        clip_->gotoAndPlay(loopLabel_);
        return false;
    }
    segment_ = Segment::Idle;
    return true;
}

bool AnimationController::stepFade(bool& fading, double from, double to) {
    if (!fading)
        return false;
    // With `fadeFrames_` 3, a fade-out shows 2/3, 1/3 and 0 on ticks 1 to 3, holds 0 on tick 4 and
    // ends on tick 5. With 0 frames it reaches its end value on tick 1 and ends on tick 2, and the
    // division is never reached.
    if (fadeCount_ > fadeFrames_) {
        fading = false;
        fadeCount_ = 0;
        clip_->setAlpha(to);
        return true;
    }
    ++fadeCount_;
    const double progress = fadeCount_ < fadeFrames_ ? static_cast<double>(fadeCount_) / fadeFrames_ : 1;
    clip_->setAlpha(std::lerp(from, to, progress));
    return false;
}

void AnimationController::startAnimation(std::string_view labelName) {
    clip_->setVisible(true);
    clip_->gotoAndPlay(labelName);
    segment_ = Segment::Once;
}

void AnimationController::startAnimationWithNumber(int frameNumber) {
    clip_->setVisible(true);
    clip_->gotoAndPlay(frameNumber);
    segment_ = Segment::Once;
}

void AnimationController::startLoopAnimation(const std::string& labelName) {
    if (labelName != loopLabel_)
        startAnimation(labelName);
    segment_ = Segment::Looping;
    loopLabel_ = labelName;
}

void AnimationController::loopStop() {
    if (segment_ == Segment::Looping)
        segment_ = Segment::Once;
    // With the label cleared, a later `startLoopAnimation` of the same label plays it from its
    // start again.
    loopLabel_.clear();
}

void AnimationController::loopSetStat(const std::string& label) {
    clip_->setVisible(true);
    // A runner that was not looping hands over an empty label, and there is nothing to return to.
    segment_ = label.empty() ? Segment::Once : Segment::Looping;
    loopLabel_ = label;
}

void AnimationController::stopAnimation() {
    clip_->gotoAndStop(1);
    segment_ = Segment::Idle;
    loopLabel_.clear();
    fadingOut_ = fadingIn_ = false;
    fadeCount_ = fadeFrames_ = triggerFrame_ = 0;
}

void AnimationController::startFadeOut(int fadeFrame) {
    startFade(fadingOut_, fadeFrame, 1);
}

void AnimationController::startFadeIn(int fadeFrame) {
    startFade(fadingIn_, fadeFrame, 0);
}

void AnimationController::startFade(bool& fading, int frames, double alpha) {
    fading = true;
    fadeFrames_ = std::max(frames, 0);
    fadeCount_ = 0;
    clip_->setAlpha(alpha);
    clip_->setTouchChildren(false);
}

void AnimationController::setMiddleAnime(int frame, display::Clip& second) {
    triggerFrame_ = frame;
    triggered_ = second.shared();
    second.setVisible(false);
}

} // namespace toolkit
