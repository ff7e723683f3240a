#pragma once

#include "display/ClipLibrary.h"
#include "platform/Callback.h"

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
};

} // namespace stage
