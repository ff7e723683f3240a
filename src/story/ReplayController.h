#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

namespace frame {
struct Services;
}
namespace toolkit {
class PopupView;
}

namespace story {

/// Shows the end of a replay: the ending's number and title, with buttons to see it again or to go back to the
/// collection. It saves nothing.
class ReplayController {
public:
    ReplayController(frame::Services& services, display::Clip& replayPop, toolkit::PopupView& popupView);

    void startShowPop(int stageNo, int endNo);

private:
    void finishShowPop();
    void onReplayButton();
    void onBackButton();

    frame::Services& services_;
    display::Clip& replayPop_;
    display::Clip& replayView_;
    toolkit::PopupView& popupView_;
    platform::Lifetime lifetime_;
};

} // namespace story
