#pragma once

#include "display/Clip.h"
#include "frame/Services.h"
#include "platform/Callback.h"
#include "toolkit/PopupView.h"

namespace screens {

/// Drives the pop-up that tells where to find the endings that open a special stage.
class HintController {
public:
    HintController(frame::Services& services, toolkit::PopupView& popupView, display::Clip& hintPop);

    void startShowPop(int stageNo);

private:
    toolkit::PopupView& popupView_;
    display::Clip& hintPop_;
    platform::Lifetime lifetime_;
};

} // namespace screens
