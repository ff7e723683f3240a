/*
 * Wires each button of the settings view to one action in the constructor, and pushes that view
 * onto the shared pop-up view or pops it again. The listeners capture `this` and are registered
 * with `lifetime_`, so the object must stay at its address while they can run.
 */
#include "stage/SettingController.h"

#include "adverts/AdManager.h"
#include "frame/Services.h"
#include "platform/Platform.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/PopupView.h"
#include "toolkit/ShareLinks.h"

namespace stage {

SettingController::SettingController(frame::Services& services, display::Clip& settingView,
                                     toolkit::PopupView& popupView, display::Clip& parentMc)
    : services_(services), settingView_(settingView), popupView_(popupView), share_(services, parentMc) {
    const auto onTap = [this](std::string_view button, toolkit::TouchCallback action) {
        services_.myClickManager.addEventListener(settingView_.node(button), lifetime_, std::move(action));
    };
    onTap("closeButton", [this] { startClosePop(); });
    onTap("retryButton", [this] {
        // The flag is set before the scene change is asked for, so that it is in place whenever
        // the next scene reads it. The stage select button leaves it alone.
        services_.pro.startDash = true;
        services_.toSceneVideoVisChecker(frame::SceneId::PomriScene);
    });
    onTap("stageSelectButton", [this] { services_.toSceneVideoVisChecker(frame::SceneId::StageSelectScene); });
    onTap("osusumeJisha", [this] { services_.adManager._start_jishaWall(); });
    onTap("myAppButton", [this] { toolkit::MyUtil::_review(services_.platform.system(), services_.settings); });
    onTap("videoRewardButton", [this] { share_.open(""); });
    // Decided once, at construction; a later change in what sinsaCheck() returns does not reach
    // the button.
    settingView_.node("myAppButton").setVisible(services_.adManager.sinsaCheck());
}

void SettingController::startShowPop() {
    services_.soundMaster.playSE("openPop");
    popupView_.pushNewView(settingView_);
}

void SettingController::startClosePop() {
    services_.soundMaster.playSE("closePop");
    popupView_.popView();
}

} // namespace stage
