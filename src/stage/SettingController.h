#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "stage/ShareOpener.h"

namespace toolkit {
class PopupView;
}

namespace stage {

/// Runs the settings pop-up of the play scene: retry, stage select, the app wall, the review page and sharing.
class SettingController {
public:
    /// `parentMc` is the scene, which takes the share pop-up.
    SettingController(frame::Services& services, display::Clip& settingView, toolkit::PopupView& popupView,
                      display::Clip& parentMc);

    void startShowPop();
    void startClosePop();

private:
    frame::Services& services_;
    display::Clip& settingView_;
    toolkit::PopupView& popupView_;
    ShareOpener share_;
    platform::Lifetime lifetime_;
};

} // namespace stage
