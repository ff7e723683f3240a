/*
 * Collects the talk lines in a vector and lists them in a pop-up on request. Opening hands the
 * current list to the scroll view and pushes the pop-up on a shared view stack; closing pops it
 * again. Other code appends lines and, on a rollback, cuts the list back to a count noted earlier.
 */
#include "stage/TextLogController.h"

#include "frame/Services.h"
#include "sound/SoundMaster.h"
#include "toolkit/PopupView.h"

#include <algorithm>

namespace stage {

TextLogController::TextLogController(frame::Services& services, display::Clip& logPop,
                                     toolkit::PopupView& popupView)
    : services_(services), logPop_(logPop), popupView_(popupView),
      logScrollView_(logPop.clip("logView.logScrollView"), services.myClickManager, services.settings) {
    const display::Clip& logView = logPop.clip("logView");
    logView.clip("headerMC").setTouchChildren(false);
    logView.clip("footerMC").setTouchChildren(false);
    services.myClickManager.addEventListener(logView.node("closeButton"), lifetime_,
                                             [this] { startClosePop(); });
}

void TextLogController::play_loop() {
    logScrollView_.play_loop();
}

void TextLogController::startShowPop() {
    isShowed_ = true;
    // The scroll view gets its lines here, at each opening, and before its scroll position is set.
    logScrollView_.setTextsLog(textsLog_);
    services_.soundMaster.playSE("openPop");
    logScrollView_.initScroll();
    popupView_.pushNewView(logPop_);
}

void TextLogController::startClosePop() {
    // An escape clears the whole stack, and then there is nothing of ours left on it to pop.
    if (!std::exchange(isShowed_, false) || popupView_.frontView() != &logPop_)
        return;
    services_.soundMaster.playSE("closePop");
    popupView_.popView();
}

void TextLogController::setTextsLog(std::string name, std::string body, LogTextTag tag) {
    textsLog_.push_back({std::move(name), std::move(body), tag});
}

void TextLogController::popTextsLog() {
    // On an empty log this asks for -1 entries, which the clamp turns into 0, so nothing is
    // erased.
    rollBackTextsLog(getTextsLogCount() - 1);
}

void TextLogController::rollBackTextsLog(int count) {
    textsLog_.erase(textsLog_.begin() + std::clamp(count, 0, getTextsLogCount()), textsLog_.end());
}

} // namespace stage
