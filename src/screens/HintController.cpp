/*
 * Turns the hint pop-up to the frame labelled for a stage, such as "stage9", and closes it again
 * on its button.
 */
#include "screens/HintController.h"

#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"

namespace screens {

HintController::HintController(frame::Services& services, toolkit::PopupView& popupView, display::Clip& hintPop)
    : popupView_(popupView), hintPop_(hintPop) {
    services.myClickManager.addEventListener(hintPop_.node("closeButton"), lifetime_, [this, &services] {
        services.soundMaster.playSE("button1");
        popupView_.popView(false);
    });
}

void HintController::startShowPop(int stageNo) {
    popupView_.pushNewView(hintPop_, false);
    // A stage without a label leaves the clip on its current frame.
    if (const auto frame = hintPop_.findLabel("stage" + std::to_string(stageNo)))
        hintPop_.gotoAndStop(*frame);
    hintPop_.setPosition(0, 0);
}

} // namespace screens
