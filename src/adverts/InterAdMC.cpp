/*
 * Runs an overlay that holds one advert slot of its own. It opens through _start, or through
 * _start_houchi when play_loop has counted enough frames without a touch; both refuse until some
 * slot has accepted a page, and then share open. The counters and switches live in AdManager.
 * _stop only closes, while _tap also brings back the other slots and any music that the idle
 * opening paused.
 */
#include "adverts/InterAdMC.h"

#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

constexpr int RELOAD_SECONDS = 60;
constexpr char GUIDE[] = "ad_dummy";

} // namespace

// The arguments of ad read the guide in clip_, so clip_ must be declared before ad.
InterAdMC::InterAdMC(AdManager& adManager, std::string url)
    : adManager_(adManager), clip_(adManager.context().library.make("InterAdMC")),
      ad(adManager, std::move(url), RELOAD_SECONDS, static_cast<int>(clip_->node(GUIDE).width()),
         static_cast<int>(clip_->node(GUIDE).height())) {
    const Context& context = adManager.context();
    ad.shurui = Ad::Kind::Interstitial;
    // Loaded now, out of sight, so that the page can be ready by the first opening.
    ad._reload();
    ad._set_position(clip_->node(GUIDE));

    clip_->setName("interAdMC");
    clip_->setVisible(false);
    context.stage.root().addChild(clip_);
    frame_ = context.platform.loop().frame.connect([this] { play_loop(); });
}

InterAdMC::~InterAdMC() {
    clip_->removeFromParent();
}

void InterAdMC::setSceneChangeOn(bool on) {
    adManager_.sceneChangeOn = on;
    if (!on)
        adManager_.kirikaeCntNow = 0;
}

bool InterAdMC::getSceneChangeOn() const {
    return adManager_.sceneChangeOn;
}

void InterAdMC::setHouchiOn(bool on) {
    adManager_.houchiOn = on;
    adManager_.houchiFPSCntNow = 0;
    watchPending_ = on;
}

bool InterAdMC::getHouchiOn() const {
    return adManager_.houchiOn;
}

void InterAdMC::setChudanFukkiOn(bool on) {
    adManager_.chudanFukkiOn = on;
}

bool InterAdMC::getChudanFukkiOn() const {
    return adManager_.chudanFukkiOn;
}

void InterAdMC::setSceneChangeDispCnt(int count) {
    adManager_.kirikaeCntMax = count;
}

void InterAdMC::setSceneChangeDispSec(int seconds) {
    adManager_.dispSec = seconds;
}

void InterAdMC::setHouchiDispSec(int seconds) {
    // At 60 frames a second, 30 seconds become 1800 frames. Zero seconds switch the idle count
    // off.
    adManager_.houchiFPSCntMax = seconds * adManager_.context().settings.fps;
}

void InterAdMC::clear() {
    adManager_.kirikaeCntNow = 0;
    adManager_.lastCMTime = adManager_.context().platform.clock().wallSeconds();
    adManager_.houchiFPSCntNow = 0;
}

void InterAdMC::interAdCntAdd() {
    ++adManager_.kirikaeCntNow;
}

bool InterAdMC::_start() {
    if (!adManager_.sinsaCheck())
        return false;
    houtiDisp_ = false;
    open();
    return true;
}

bool InterAdMC::_start_houchi() {
    if (!adManager_.sinsaCheck())
        return false;
    // Music is paused only on the way from closed to open; houtiDisp_ tells _tap to resume it.
    if (!dispFlg_)
        adManager_.context().soundMaster.chudanBGM();
    houtiDisp_ = true;
    open();
    return true;
}

void InterAdMC::open() {
    clear();
    if (!dispFlg_)
        ad._reload_sec_over();
    // Closing these can resume the slots, so the suspension follows.
    adManager_._stop_jishaWall();
    adManager_._stop_jishaZengamen();
    adManager_._adChudanAll();
    // An overlay that is already open only has its counters cleared and the other surfaces put
    // away.
    if (std::exchange(dispFlg_, true))
        return;

    const Context& context = adManager_.context();
    clip_->setVisible(true);
    context.stage.root().addChild(clip_);
    ad._start(clip_->node(GUIDE));

    display::Node& closeButton = clip_->node("close_btn");
    // The old listener goes first, so that repeated openings do not add up to several for one tap.
    context.myClickManager.removeEventListener(closeButton);
    context.myClickManager.addEventListener(closeButton, lifetime_, [this] { _tap(); });
}

void InterAdMC::_stop() {
    // A second call does nothing. The slots are not resumed here, because an own advert or wall
    // that is opening calls this and suspends them next.
    if (!std::exchange(dispFlg_, false))
        return;
    houtiDisp_ = false;
    clip_->setVisible(false);
    ad._stop();
    clear();
}

void InterAdMC::_stop_and_ad_active() {
    _stop();
    adManager_._adActiveAll();
}

void InterAdMC::_tap() {
    if (houtiDisp_)
        adManager_.context().soundMaster.rePlayBGM();
    _stop_and_ad_active();
}

void InterAdMC::play_loop() {
    if (adManager_.context().settings.chudanFlg)
        return;
    if (std::exchange(watchPending_, false))
        watchTouches();

    const bool counts = !dispFlg_ && adManager_.houchiFPSCntMax != 0 && adManager_.houchiOn &&
                        adManager_.sinsaCheck() && !adManager_._is_disp_jishaZengamen();
    // The count rises only in frames where counts holds. With a limit of 1800 the overlay opens on
    // the 1800th, and open sets the count back to 0.
    if (counts && ++adManager_.houchiFPSCntNow >= adManager_.houchiFPSCntMax)
        _start_houchi();
}

void InterAdMC::watchTouches() {
    const Context& context = adManager_.context();
    display::Clip& root = context.stage.root();
    const auto notIdle = [this] { adManager_.houchiFPSCntNow = 0; };
    notIdle();
    // Removed first, so that switching the idle watch on again does not double the listeners.
    context.myClickManager.removeEventListener(root);
    context.myClickManager.addEventListenerMove(root, lifetime_, notIdle);
    context.myClickManager.addEventListenerDown(root, lifetime_, notIdle);
}

} // namespace adverts
