/*
 * Suspends and resumes adverts, sound, scenes and the frame loop together, driven by the system's
 * events. _chudan saves the time and the frame rate and stops the loop; _active undoes this and
 * then either resumes the scene or, after a long absence, goes to the title. chudanFlg in the
 * settings marks the suspended state and makes repeated calls do nothing. On Android a repeating
 * timer watches the absence and quits the app when it grows too long.
 */
#include "frame/MainShori.h"

#include "adverts/AdManager.h"
#include "adverts/VideoRewardsPlus.h"
#include "frame/SceneController.h"
#include "outreach/MyTweet.h"
#include "save/MySqlLite.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"

namespace frame {

namespace {

/// The save key of the last suspension's time, in seconds since 1970.
constexpr const char* SUSPENDED_AT = "lastAppData";
constexpr double AWAY_CHECK_MILLIS = 10'000;

void mixWithOtherApps(platform::Platform& platform) {
    if (platform.system().device().isIOS())
        platform.audio().setAmbient();
}

int androidExitSeconds(const adverts::AdManager& ads) {
    return ads.fukki_no_ad ? MainShori::VIDEO_ABSENCE_SECONDS : MainShori::LONG_ABSENCE_SECONDS;
}

} // namespace

void MainShori::_constract(platform::Platform& platform, display::Stage& stage, toolkit::Settings& settings) {
    settings.fps = platform.loop().frameRate();
    settings.setDisplaySize(platform.system().device());
    stage.setDisplaySize({settings.displayWidth, settings.displaynHeight});
    mixWithOtherApps(platform);
}

MainShori::MainShori(Services& services)
    : services_(services), activated_(services.platform.system().activated.connect([this] { _active(); })),
      deactivated_(services.platform.system().deactivated.connect([this] { _chudan(); })),
      exiting_(services.platform.system().exiting.connect([this] { _exit(); })) {}

void MainShori::_chudan() {
    // A second suspension must stop here: further down it would read the frame rate 0 already set
    // and save it as the one to restore.
    if (std::exchange(services_.settings.chudanFlg, true))
        return;
    services_.adManager._adChudanAll();
    services_.soundMaster.chudanBGM();
    services_.soundMaster.chudanSEAll();
    services_.sceneController._chudan();

    services_.so.data[SUSPENDED_AT] = services_.platform.clock().wallSeconds();
    services_.so.flush();
    if (services_.platform.system().device().isAndroid())
        armAndroidExit();

    services_.myClickManager.moveTimerStopAll();
    services_.settings.fps = services_.platform.loop().frameRate();
    services_.platform.loop().setFrameRate(0);
}

void MainShori::_active(int chudan_sec) {
    adverts::AdManager& ads = services_.adManager;
    if (!services_.settings.chudanFlg || ads.auto_active_ng)
        return;
    disarmAndroidExit();
    // Read and cleared in one step, so a video excuses one resume from the title return and the
    // adverts, not later ones.
    const bool afterVideo = std::exchange(ads.fukki_no_ad, false);
    ads.adNG._fukki();
    if (services_.videoRewards.videoNG)
        services_.videoRewards.videoNG->_fukki();

    // Must be cleared before the title switch below, because the scene controller's fpsCheck does
    // nothing while it is set.
    services_.settings.chudanFlg = false;
    services_.platform.loop().setFrameRate(services_.settings.fps);
    mixWithOtherApps(services_.platform);

    // The suspended scene is not resumed on this path, since toScene replaces it.
    if (!afterVideo && secondsAway() >= chudan_sec) {
        returnToTitle();
        return;
    }
    services_.soundMaster.rePlayBGM();
    services_.soundMaster.rePlaySEAll();
    services_.sceneController._active();
    // A push prompt requested since the last such resume leaves out the adverts this once.
    if (std::exchange(services_.sceneController.pushCnt, 0) == 0)
        resumeAdverts(afterVideo);
}

void MainShori::_exit() {
    services_.platform.system().quit(0);
}

/// The system may freeze the app's own timer, so the share bridge's background job stands behind it.
void MainShori::armAndroidExit() {
    // The limit is asked for anew at each check, so a change of fukki_no_ad counts from the next
    // one.
    awayCheck_ = services_.platform.loop().every(AWAY_CHECK_MILLIS, [this] {
        if (secondsAway() < androidExitSeconds(services_.adManager))
            return;
        services_.videoRewards._all_event_cancel();
        disarmAndroidExit();
        _exit();
    });
    services_.myTW.job_set(1000 * androidExitSeconds(services_.adManager));
}

void MainShori::disarmAndroidExit() {
    awayCheck_.reset();
    services_.myTW.job_cancel();
}

std::int64_t MainShori::secondsAway() const {
    const std::int64_t since = services_.so.get(SUSPENDED_AT).toInt64();
    // Zero stands for no saved suspension and counts as no absence, rather than as one since 1970.
    return since != 0 ? services_.platform.clock().wallSeconds() - since : 0;
}

void MainShori::returnToTitle() {
    adverts::AdManager& ads = services_.adManager;
    ads.interAdMC->clear();
    services_.soundMaster.stopBGM();
    services_.soundMaster.stopSEAll();
    ads._adStopAll();
    ads.zengamenCnt = 0;
    services_.sceneController.toScene(SceneId::TitleScene);
}

void MainShori::resumeAdverts(bool afterVideo) {
    adverts::AdManager& ads = services_.adManager;
    ads._adActiveAll();
    // The overlay stays away after a video, while the own full-screen advert shows, or when its
    // resume setting is off.
    if (afterVideo || ads._is_disp_jishaZengamen() || !ads.interAdMC->getChudanFukkiOn())
        return;
    ads.interAdMC->ad._onActive();
    ads._start_interAdMC();
}

} // namespace frame
