#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

#include <functional>

namespace frame {
struct Services;
}
namespace toolkit {
class PopupView;
}

namespace stage {

/// What the ticket pop-up has to say. Each value is the frame of its view that says it.
enum class VideoPopStatus { NOT_PLAY = 2, CAN_ROLLBACK = 3, GET_POINT = 5 };

/// Runs the rollback-ticket pop-up. During play it offers to go back to the last choice for one ticket, and
/// explains tickets the first time; on stage select it hands over the daily login bonus.
class VideoRewardController {
public:
    VideoRewardController(frame::Services& services, display::Clip& videoRewardPop,
                          toolkit::PopupView& popupView);

    /// Opens the pop-up during play.
    void startShowView();
    /// Opens it to announce the login bonus.
    void startShowViewWithNTicket();

    VideoPopStatus videoStatus() const { return videoStatus_; }

    /// Whether there is a choice to go back to.
    std::function<bool()> canRollBack;
    /// Goes back to that choice and spends the ticket. False if it could not.
    std::function<bool()> startRollback;
    /// Where the 540-wide advert starts again if the pop-up closes without a rollback. Cleared on closing.
    display::ClipPtr restartAd;

private:
    void showStatus(VideoPopStatus status);
    void showManual();
    void close();
    void rollBack();

    frame::Services& services_;
    display::Clip& videoRewardPop_;
    display::Clip& view_;
    toolkit::PopupView& popupView_;
    VideoPopStatus videoStatus_ = VideoPopStatus::NOT_PLAY;
    platform::Lifetime lifetime_;
};

} // namespace stage
