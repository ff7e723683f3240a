#pragma once

#include "display/ClipLibrary.h"
#include "platform/Callback.h"

#include <string>

namespace stage {

/// Runs the inset picture, which shows what is going on somewhere else, and grows or shrinks on cue.
class WipeController {
public:
    WipeController(display::ClipLibrary& library, display::Clip& view);

    void play_loop();

    bool _isShowing() const { return showing_; }

    /// Runs an inset keyword. Every keyword reports through `finishFunc`: one that takes no time, or an unknown
    /// one, does so before this returns.
    void wipeAction(const std::string& keyword, const std::string& pictureNo);
    void showView(int pictureNo);
    void closeView();
    void startScaling(int pictureNo, double startScale, double goalScale);
    /// For a skip or a rollback: hides the inset and drops its scaling and its report.
    void reset();

    platform::Once<> finishFunc;

private:
    void setPicture(int pictureNo);

    display::ClipLibrary& library_;
    display::Clip& view_;
    bool showing_ = false;
    bool scaling_ = false;
    int step_ = 0;
    double goalScale_ = 1;
};

} // namespace stage
