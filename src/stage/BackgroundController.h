#pragma once

#include "display/ClipLibrary.h"
#include "platform/Callback.h"
#include "script/BackgroundAnime.h"
#include "stage/LimeController.h"
#include "toolkit/AnimationController.h"
#include "toolkit/FrameCountdown.h"

#include <array>
#include <optional>
#include <string>

namespace stage {

class FadeController;

/// Manages the picture behind the characters and the part of it that stands in front of them: swaps, fades,
/// pans, frame control, scrolling strips and the chat screen that some pictures carry.
class BackgroundController {
public:
    static constexpr int DEFAULT_DELAY = 12;

    BackgroundController(display::ClipLibrary& library, display::Clip& background, display::Clip& foreground);

    void play_loop();

    /// The name and the frame of the picture that is showing, however it was put up.
    std::string _lastBackgroundName() const;
    int _backgroundFrame() const;

    /// Runs a background keyword. Every keyword reports through `finishFunc`: one that takes no time, or an
    /// unknown one, does so before this returns.
    void changeBackground(const std::string& name, const std::string& keyword = {},
                          const std::string& attribute = {});
    /// Swaps the picture; an empty name does nothing.
    void canBackImageChange(const std::string& name);
    /// Stops the picture on a frame, or plays it from there. `callback` follows `delay` + 1 frames later.
    void changeBackgroundFrame(int frame, platform::Callback callback = {}, int delay = DEFAULT_DELAY);
    void playBackgroundFrame(int frame, platform::Callback callback = {}, int delay = DEFAULT_DELAY);

    /// Moves the picture's `fore` into the foreground layer.
    void foreSet();
    void foreVis(bool visible);

    /// Posts to the picture's chat screen, if it has one.
    void talkSet(bool isPlayer, const std::string& text, int heroineNo);
    void stampSet(int frame, int heroineNo);

    /// For a skip: drops the segment, the fade, the delay, the scroll, a pending picture and every report.
    void resetAnime();
    /// For a rollback: the same, but the running fade is the rollback's own, and only turns black.
    void setRollbackInfo();

    display::Clip& backgroundAnime;
    display::Clip& foregroundAnime;
    FadeController* fadeCon = nullptr;
    platform::Once<> finishFunc;

private:
    /// True if the work goes on over frames and reports by itself.
    bool startWork(script::BackgroundAnime keyword, const std::string& name, const std::string& attribute);
    void crossFade(const std::string& name);
    void fadeOut(const std::string& name, bool deep, int frames);
    void fadeIn(const std::string& name, bool deep, int frames);
    void swapKeepingBackFrame(const std::string& name, bool playOn);
    /// The end of the work that is being started. It does nothing once other work has taken over.
    platform::Callback workEnd(platform::Callback lastStep = {});
    void dropWork();

    void preparePicture(const std::string& name);
    void prepareUnderneath(const std::string& name);
    void dropPending();
    void showPending();
    void showPicture(display::ClipPtr picture);

    void startScroll();
    void stepScroll();

    display::ClipLibrary& library_;
    display::Clip& layer_;
    /// Never null: an empty clip until the first picture.
    display::ClipPtr picture_ = display::Clip::create();
    /// A picture that waits for the end of a fade.
    display::ClipPtr pending_;
    std::optional<LimeController> lime_;
    toolkit::AnimationController animeCon_;
    toolkit::FrameCountdown delay_;
    /// Set while the scroll runs.
    std::optional<std::array<display::NodePtr, 2>> strips_;
    int inheritedFrame_ = 0;
    platform::Lifetime work_;
};

} // namespace stage
