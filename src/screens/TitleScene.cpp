/*
 * Plays the menu music, wires the title's buttons and leads on to stage select. The constructor
 * stops the earlier music and resets the state of the last run; _start then attaches the
 * listeners, tied to the scene's lifetime, and sees to the adverts. _taiki and _fukki form a pair
 * that halts and resumes the play loop and the music, while _remove also drops the listeners.
 */
#include "screens/TitleScene.h"

#include "adverts/AdManager.h"
#include "frame/SceneController.h"
#include "platform/Platform.h"
#include "save/MySqlLite.h"
#include "screens/MenuParts.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"
#include "toolkit/ShareLinks.h"

namespace screens {

TitleScene::TitleScene(frame::Services& services) : BaseScene(services, "TitleScene") {
    services_.soundMaster.stopBGM();
    services_.pro.createEndingList();
    services_.pro.resetTempPropaty();

    const toolkit::DisplayFit fit = services_.settings.fit();
    // The negative amount lifts the header parts, while the footer parts go down by their own
    // share of the fit.
    toolkit::KUtil::moveDown(view(), {"headerMC", "toLineAt"}, -fit.header);
    toolkit::KUtil::moveDown(view(), {"footerMC", "qeltoApp", "shimaiApp"}, fit.footer);
    view().node("startButton").setAlpha(0);
}

void TitleScene::_start() {
    BaseScene::_start();
    services_.soundMaster.playBGM(MENU_BGM);

    toolkit::MyClickManager& clicks = services_.myClickManager;
    clicks.addEventListener(view().node("startButton"), lifetime_, [this] { onStartButton(); });
    clicks.addEventListener(view().node("qeltoApp"), lifetime_, [this] {
        toolkit::MyUtil::webOpen(services_.platform.system(), services_.settings.siblingAppUrl);
    });
    clicks.addEventListener(view().node("toLineAt"), lifetime_, [this] { onLineFriend(); });

    // The push prompt counts as the full-screen advert, so the two never come together.
    services_.sceneController.push_display();
    if (services_.adManager.zengamenCnt == 0)
        services_.adManager._start_jishaZengamen();

    if (services_.so.getInt("op") != 1)
        switchInterstitialsOn();
}

void TitleScene::switchInterstitialsOn() {
    // From the next launch on, start-up sees this and does it.
    services_.so.data["op"] = 1;
    // The overlay may be missing; the flag above is stored all the same, and the switches then
    // wait for the next launch.
    if (const auto& overlay = services_.adManager.interAdMC) {
        overlay->setSceneChangeOn(true);
        overlay->setHouchiOn(true);
        overlay->setChudanFukkiOn(true);
    }
}

void TitleScene::_remove() {
    BaseScene::_remove();
    detachPlayLoop();
    toolkit::KUtil::mcAnimAllStop(view());
    services_.myClickManager.removeEventListenerAll(view());
    services_.adManager._adStopAll();
}

// Keeps the click listeners, unlike _remove, so _fukki does not have to add them again.
void TitleScene::_taiki() {
    BaseScene::_taiki();
    detachPlayLoop();
    services_.adManager._adStopAll();
    services_.soundMaster.stopBGM();
}

void TitleScene::_fukki() {
    BaseScene::_fukki();
    attachPlayLoop();
    services_.soundMaster.playBGM(MENU_BGM);
}

void TitleScene::onStartButton() {
    services_.sceneController.toScene(frame::SceneId::StageSelectScene, false);
    services_.soundMaster.playSE("decide");
}

void TitleScene::onLineFriend() {
    // Built on the first tap and kept, so later taps show the same popup again.
    if (!lineFreindPop_)
        lineFreindPop_.emplace(services_.adManager.context());
    view().addChild(lineFreindPop_->clip());
    lineFreindPop_->_set();
}

} // namespace screens
