/*
 * Shows one pop-up in several states by picking a frame of its view and switching the buttons to
 * match. During play the state follows from the tickets held, and showStatus then asks canRollBack
 * whether there is a choice to return to. The pop-up leaves by close, which restarts the advert if
 * restartAd is set, or by rollBack, which leaves the advert stopped.
 */
#include "stage/VideoRewardController.h"

#include "adverts/Ad.h"
#include "display/ClipLibrary.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/PopupView.h"

namespace stage {
namespace {

// The view's frames for a player who has tickets but no choice to go back to. The chat stage has its own words.
constexpr int CHAT_STAGE = 11;
constexpr int NO_MESSAGE_YET_FRAME = 8;
constexpr int NO_CHOICE_YET_FRAME = 9;

} // namespace

VideoRewardController::VideoRewardController(frame::Services& services, display::Clip& videoRewardPop,
                                             toolkit::PopupView& popupView)
    : services_(services), videoRewardPop_(videoRewardPop), view_(videoRewardPop.clip("videoRewardView")),
      popupView_(popupView) {
    toolkit::MyClickManager& clicks = services_.myClickManager;
    clicks.addEventListener(view_.node("closeButton"), lifetime_, [this] { close(); });
    clicks.addEventListener(view_.node("okButton"), lifetime_, [this] { close(); });
    clicks.addEventListener(view_.node("rollBackButton"), lifetime_, [this] { rollBack(); });
}

void VideoRewardController::startShowView() {
    services_.soundMaster.playSE("openPop");
    services_.ad_rectan_540._stop();
    popupView_.pushNewView(videoRewardPop_);

    save::MyFileManager& progress = services_.myFileManager;
    const bool hasTicket = progress.getNTicketCount() > 0 || progress.getSPTicketCount() > 0;
    showStatus(hasTicket ? VideoPopStatus::CAN_ROLLBACK : VideoPopStatus::NOT_PLAY);
    if (!progress.getHaveShowedVideoPop()) {
        // Set before the manual opens, so that the explanation comes with the first opening and
        // not with later ones.
        progress.setHaveShowedVideoPop(true);
        showManual();
    }
}

void VideoRewardController::startShowViewWithNTicket() {
    popupView_.pushNewView(videoRewardPop_);
    // This state shows frame 5 with the OK button. Unlike startShowView, this path leaves the
    // advert alone on opening.
    showStatus(VideoPopStatus::GET_POINT);
}

void VideoRewardController::showStatus(VideoPopStatus status) {
    // This keeps the status that was asked for. With a ticket but no choice yet, the view shows
    // frame 8 or 9 while the stored status is still CAN_ROLLBACK.
    videoStatus_ = status;
    const bool hasTicket = status == VideoPopStatus::CAN_ROLLBACK;
    const bool offersRollback = hasTicket && platform::callCopy(canRollBack);
    if (hasTicket && !offersRollback)
        view_.gotoAndStop(services_.pro.selectedStageNo == CHAT_STAGE ? NO_MESSAGE_YET_FRAME
                                                                      : NO_CHOICE_YET_FRAME);
    else
        view_.gotoAndStop(static_cast<int>(status));

    display::Node& rollBackButton = view_.node("rollBackButton");
    services_.myClickManager.setDefaultMeido(rollBackButton, 0);
    rollBackButton.setVisible(offersRollback);
    view_.node("videoTimeLimitText").setVisible(status == VideoPopStatus::NOT_PLAY);
    view_.node("okButton").setVisible(status == VideoPopStatus::GET_POINT);
}

void VideoRewardController::showManual() {
    const display::ClipPtr manual = services_.library.make("VideoManual");
    manual->setName("manual");
    view_.addChild(manual);
    // The listener holds the manual weakly, so it does not keep the clip alive by itself. Once
    // locked, read holds the clip until its listeners and its place in the view are both gone.
    services_.myClickManager.addEventListener(manual->node("okButton"), lifetime_,
                                              [this, shown = std::weak_ptr(manual)] {
                                                  services_.soundMaster.playSE("button3");
                                                  if (const display::ClipPtr read = shown.lock()) {
                                                      services_.myClickManager.removeEventListenerAll(*read);
                                                      read->removeFromParent();
                                                  }
                                              });
}

void VideoRewardController::close() {
    services_.soundMaster.playSE("closePop");
    popupView_.popView(false);
    // The pointer is taken out as it is used, so a second close finds null and does not start the
    // advert again.
    if (const display::ClipPtr guide = std::exchange(restartAd, nullptr))
        services_.ad_rectan_540._start(*guide);
}

void VideoRewardController::rollBack() {
    // The callback comes first because it may refuse. On false the pop-up stays open, and
    // restartAd is kept for a later close.
    if (!platform::callCopy(startRollback))
        return;
    services_.soundMaster.playSE("decide");
    popupView_.popView(false);
    restartAd = nullptr;
}

} // namespace stage
