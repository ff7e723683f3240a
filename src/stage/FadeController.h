#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/AnimationController.h"
#include "toolkit/FrameCountdown.h"

#include <vector>

namespace stage {

/// Covers the play scene in black or white. One fade runs at a time, and a new one drops the callbacks of the
/// old. The exception is a fade started from a middle callback: it goes on from the full cover, and at its end
/// the outer finish callback runs first and then its own.
class FadeController {
public:
    using Callback = platform::Callback;

    static constexpr int FADE_FRAMES = 24;

    explicit FadeController(display::Clip& view);

    void play_loop();

    /// Covers the screen, calls `middle` under full cover, uncovers it, then calls `finish`.
    void startFadeInOut(Callback middle = {}, Callback finish = {});
    /// Covers the screen. The cover is gone when `finish` runs, which may start a fade-in without a gap.
    void startFadeOut(Callback finish = {}, bool deep = false, int frames = FADE_FRAMES);
    /// Uncovers the screen from full cover.
    void startFadeIn(Callback finish = {}, int frames = FADE_FRAMES);
    /// Covers the screen at once for a number of frames.
    void startBlackOut(Callback finish = {}, int frames = 12);
    /// Ends any fade without a report, and leaves the cover hidden and black.
    void reset();

    void setWhiteFade();
    void setBlackFade();
    /// Whether the next fade-in lies at `deepIndex` instead of on top.
    void setDeep(bool deep) { deep_ = deep; }

    /// Where in its parent the cover lies during a deep fade.
    int deepIndex = 0;

private:
    void begin(Callback finish);
    void placeView(bool deep);
    void cover(int frames, Callback finish, Callback covered);
    void passMiddle(const Callback& middle);
    void end();
    void stopRunning();

    display::Clip& view_;
    toolkit::AnimationController fadeAnime_;
    toolkit::FrameCountdown hold_;
    /// The finish callbacks that the running fade owes, the outermost first.
    std::vector<Callback> finishes_;
    /// True during a middle callback, until that starts a fade of its own.
    bool inMiddle_ = false;
    /// True while a fade that began under full cover would be covering the screen.
    bool staysCovered_ = false;
    bool deep_ = false;
};

} // namespace stage
