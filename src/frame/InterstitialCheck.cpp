/*
 * Decides at a scene switch whether an interstitial starts, and starts it as a video or as the
 * overlay. Switches are first counted through countChance; cm_disp_check later asks isDue, which
 * compares the shared counters in the advert manager with their limits. If the overlay is absent
 * or its scene-change setting is off, nothing is counted or started.
 */
#include "frame/InterstitialCheck.h"

#include "adverts/AdManager.h"
#include "adverts/VideoRewardsPlus.h"
#include "display/Stage.h"

namespace frame {

void InterstitialCheck::countChance() {
    if (isOn())
        services_.adManager.interAdMC->interAdCntAdd();
}

void InterstitialCheck::cm_disp_check_jizen() {
    if (isOn() && !services_.adManager.useInterMovieFlg && isDue())
        services_.adManager.interAdMC->ad._reload_sec_over();
}

void InterstitialCheck::closeAll() {
    services_.adManager._stop_jishaZengamen();
    services_.adManager._stop_jishaWall();
    services_.adManager._stop_interAdMC();
}

void InterstitialCheck::raiseOverlay() {
    if (services_.adManager._is_disp_interAdMC())
        services_.stage.root().addChild(services_.adManager.interAdMC->clip());
}

bool InterstitialCheck::isShowing() const {
    return services_.adManager._is_disp_interAdMC() || services_.videoRewards.isVideoPlaying();
}

bool InterstitialCheck::cm_disp_check(bool allowed) {
    if (!isOn()) {
        // Keeps the time current while interstitials are off, so that this period does not count
        // towards dispSec.
        services_.adManager.lastCMTime = services_.platform.clock().wallSeconds();
        return false;
    }
    // start comes last because it is the step that shows an advert.
    return allowed && !isShowing() && isDue() && start();
}

bool InterstitialCheck::isOn() const {
    const auto& overlay = services_.adManager.interAdMC;
    return overlay && overlay->getSceneChangeOn();
}

bool InterstitialCheck::isDue() const {
    const adverts::AdManager& ads = services_.adManager;
    // Either rule is enough, and a limit of zero switches its rule off.
    return (ads.dispSec > 0 && services_.platform.clock().wallSeconds() - ads.lastCMTime > ads.dispSec) ||
           (ads.kirikaeCntMax > 0 && ads.kirikaeCntNow >= ads.kirikaeCntMax);
}

bool InterstitialCheck::start() {
    adverts::AdManager& ads = services_.adManager;
    // Without the video flag the overlay is the only choice; with it, the overlay is the fallback
    // if no video starts.
    if (!ads.useInterMovieFlg)
        return ads._start_interAdMC();

    // The counters start afresh when a video begins and again when it ends. The overlay sees to its own.
    if (services_.videoRewards.playAd_Inter([&ads](bool) { ads.interAdMC->clear(); }))
        ads.interAdMC->clear();
    else if (!ads._start_interAdMC())
        return false;
    platform::callCopy(ads.callMovieInterFunction);
    return true;
}

} // namespace frame
