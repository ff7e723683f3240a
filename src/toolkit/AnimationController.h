#pragma once

#include "display/Clip.h"
#include "toolkit/Completion.h"

#include <string>

namespace toolkit {

/// The clip runner. It plays a segment of one clip until the timeline stops itself, loops a segment, or fades
/// the clip, and reports the end at a later tick. Its owner calls `play_loop` once a frame.
class AnimationController {
public:
    /// Keeps the clip alive and changes nothing on it.
    explicit AnimationController(display::Clip& clip);

    display::Clip& animationMC() const { return *clip_; }

    /// Called by whichever of the segment and the fades ends first. It may start the next step, set the next
    /// callback or destroy the runner.
    Completion finishFunc;
    /// Goes to a `finishFunc` that takes a text, and is cleared with it.
    std::string finishArg;

    void play_loop();

    /// Shows the clip and plays it once from there.
    void startAnimation(std::string_view labelName);
    void startAnimationWithNumber(int frameNumber);
    /// Plays from the label again whenever the clip stops. The label already looping is not restarted.
    void startLoopAnimation(const std::string& labelName);
    /// Lets the running pass end as a plain segment.
    void loopStop();
    /// Shows frame 1 and drops the segment, the fades and the trigger without a report. `finishFunc` stays.
    void stopAnimation();

    // These four carry a loop over to a new runner of the same clip without restarting it.
    const std::string& loopGetLabel() const { return loopLabel_; }
    int loopGetNowAnimFrame() const { return clip_->currentFrame(); }
    void loopSetStat(const std::string& label);
    void loopSetNowAnimFrame(int frame) { clip_->gotoAndPlay(frame); }

    /// A fade reaches its end value on tick `fadeFrame` and reports two ticks later. It switches touch off for
    /// the clip's children and leaves it off.
    void startFadeOut(int fadeFrame);
    void startFadeIn(int fadeFrame);

    /// Hides `second`, to show it and play it from its frame 2 whenever a segment stands on `frame`.
    void setMiddleAnime(int frame, display::Clip& second);

    bool isAnimation() const { return segment_ != Segment::Idle; }
    bool isFading() const { return fadingOut_ || fadingIn_; }

private:
    enum class Segment { Idle, Once, Looping };

    void startFade(bool& fading, int frames, double alpha);
    /// Each answers true when its step has just ended.
    bool stepSegment();
    bool stepFade(bool& fading, double from, double to);

    display::ClipPtr clip_;
    Segment segment_ = Segment::Idle;
    std::string loopLabel_;
    bool fadingOut_ = false;
    bool fadingIn_ = false;
    int fadeCount_ = 0;
    int fadeFrames_ = 0;
    int triggerFrame_ = 0;
    display::ClipPtr triggered_;
    platform::Lifetime lifetime_;
};

} // namespace toolkit
