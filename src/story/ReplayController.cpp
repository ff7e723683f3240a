/*
 * Fills and pushes the popup that closes a replay, then acts on its two buttons. The lettering and
 * the advert's backing are set at once, while the advert itself waits for the popup's finish
 * callback. Both buttons end in a change of scene.
 */
#include "story/ReplayController.h"

#include "adverts/AdManager.h"
#include "frame/SceneController.h"
#include "frame/Services.h"
#include "script/Pro.h"
#include "stage/EndingLook.h"
#include "story/ResultParts.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/PopupView.h"

namespace story {

ReplayController::ReplayController(frame::Services& services, display::Clip& replayPop,
                                   toolkit::PopupView& popupView)
    : services_(services), replayPop_(replayPop), replayView_(replayPop.clip("replayView")),
      popupView_(popupView) {
    const auto add = [&](const char* name, void (ReplayController::*handler)()) {
        display::Clip& button = replayView_.clip(name);
        // The whole button is the target, whichever of its parts the finger lands on.
        button.setTouchChildren(false);
        services.myClickManager.addEventListener(button, lifetime_, [this, handler] { (this->*handler)(); });
    };
    add("replayButton", &ReplayController::onReplayButton);
    add("backButton", &ReplayController::onBackButton);
}

void ReplayController::startShowPop(int stageNo, int endNo) {
    popupView_.pushNewView(replayPop_);
    popupView_.finishAnimationFunction = [this] { finishShowPop(); };

    stage::letterEnding(replayView_.clip("titleMC"), services_.pro, stageNo, endNo);
    const script::EndingRow& ending = services_.pro.stage(stageNo).ending(endNo);
    // The rarity serves directly as a frame number: an ending of rarity 3 shows frame 3 of the
    // background.
    replayView_.clip("back").gotoAndStop(ending[script::EndingList::RARITY].toInt());
    showAdBacking(replayView_.clip("adBack"), services_.adManager.sinsaCheck());
}

void ReplayController::finishShowPop() {
    // The check is made again, since its answer may have changed during the animation, and the
    // backing must agree with whether an advert starts.
    const bool withAdvert = services_.adManager.sinsaCheck();
    showAdBacking(replayView_.clip("adBack"), withAdvert);
    if (withAdvert)
        services_.ad_rectan_450._start(replayView_.node("ad"));
}

void ReplayController::onReplayButton() {
    // Set before the change of scene, so that the story scene finds the flag when it is built.
    services_.pro.isAlbumMode = true;
    services_.sceneController.toScene(frame::SceneId::PomriScene, false);
}

void ReplayController::onBackButton() {
    frame::SceneController& scenes = services_.sceneController;
    // The first test that holds decides the way back, and the collection is the fallback when
    // neither does.
    if (scenes.getTaikiAndTaikiScene())
        scenes.toTaikiAndTaikiFukki(false);
    else if (scenes.getTaikiScene())
        scenes.toTaikiFukki(false);
    else
        scenes.toScene(frame::SceneId::CollectionScene, false);
}

} // namespace story
