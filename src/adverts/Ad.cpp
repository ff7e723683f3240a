/*
 * Runs one web view through loading, judging, showing and hiding. _reload sends the address, and
 * the web view's callbacks settle page_ as Accepted or Failed. Showing then depends on two flags
 * kept apart from the page: StartFlg_, set by a start, and chudanFlg_, set by a suspension. A
 * ten-second timer retries a failed page and renews an old one. Hiding only moves the view out of
 * sight, so a loaded page survives it.
 */
#include "adverts/Ad.h"

#include "adverts/AdManager.h"
#include "adverts/PageRules.h"
#include "platform/Platform.h"
#include "toolkit/MyUtil.h"
#include "toolkit/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace adverts {
namespace {

using toolkit::Settings;

constexpr int TICK_SECONDS = 10;
constexpr int MIN_RELOAD_SECONDS = 30;
/// A load that is younger than this is left to finish.
constexpr double LOAD_GRACE_MILLIS = 5000;

// A new slot's rectangle begins here, beyond FARTHEST_PLACE and with no size, so _start() refuses
// it until a position is set.
constexpr int PARKED = -1000;
constexpr int HIDDEN_Y = -2000;
/// A rectangle that begins further out than this has not been given a place.
constexpr int FARTHEST_PLACE = -200;

double displayLeft(const Settings& settings) {
    return -(settings.displayWidth - Settings::stageWidth) / 2.0;
}

} // namespace

// The period is kept in whole ticks of ten seconds: 60 gives 6, and 65 gives 6 as well.
Ad::Ad(AdManager& adManager, std::string url, int reload_sec, int url_width, int url_height)
    : adManager_(adManager),
      adUrl_(std::move(url)), pageSize_{url_width, url_height}, area_{PARKED, PARKED, 0, 0},
      reloadTicks_(reload_sec / TICK_SECONDS) {
    if (reload_sec < MIN_RELOAD_SECONDS)
        throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
    createWebView(pageSize_);
}

platform::Connection Ad::addEventListener(Event event, platform::Callback listener) {
    return events_[static_cast<std::size_t>(event)].connect(std::move(listener));
}

void Ad::_start(const display::Node& guide) {
    _set_position(guide);
    _start();
}

void Ad::_start() {
    if (area_.x < FARTHEST_PLACE || area_.y < FARTHEST_PLACE || area_.empty())
        return;
    StartFlg_ = true;
    start_reload_flg_ = true;

    if (needsPage()) {
        if (!webView_)
            createWebView({area_.width, area_.height});
        _reload();
    } else if (is_conmplete()) {
        if (!isBlocked())
            show();
        else if (chudanFlg_)
            withdraw();
        else
            _chudan();
    }

    if (!std::exchange(timerFlg_, true))
        runTimer();
}

void Ad::_start_no_reload(const display::Node& guide) {
    _start(guide);
    // Cleared afterwards, because _start sets it. Only the periodic reload ends; play_loop still
    // retries a failed page.
    start_reload_flg_ = false;
}

void Ad::_stop() {
    StartFlg_ = false;
    chudanFlg_ = false;
    timerFlg_ = false; // The timer itself runs on, so that a failed page is ready for the next start.
    withdraw();
}

// While fukki_no_ad is set the view is destroyed rather than hidden, and _onActive builds a new
// one. A slot that was not started is put away but not marked as suspended.
void Ad::_chudan() {
    if (adManager_.fukki_no_ad)
        deleteWebView();
    else
        withdraw();
    if (timerFlg_)
        chudanFlg_ = true;
}

void Ad::_onActive() {
    chudanFlg_ = false;
    placeAgain();
    // play_loop drops the timer while the app is suspended, and timerFlg_ remembers that it is
    // wanted.
    if (timerFlg_)
        runTimer();
}

void Ad::_reload() {
    // Reset even when the load is then refused, so a refused periodic reload waits a whole new
    // period.
    timerCnt_ = 0;
    const Context& context = adManager_.context();
    const double now = context.platform.clock().millis();
    if (!webView_ || (load_time_ && now - *load_time_ < LOAD_GRACE_MILLIS))
        return;

    page_ = Page::Loading;
    adUrl_ram_ = platform::withQuery(withCacheBreaker(context, adUrl_), {{"ad_id", adManager_.ad_id}});
    load_time_ = now;
    if (!webView_->load(adUrl_ram_))
        onWebViewError();
}

void Ad::_reload_sec_over() {
    if (needsPage() || timerCnt_ >= reloadTicks_)
        _reload();
}

void Ad::_set_position(const display::Node& guide) {
    const auto origin = toolkit::MyUtil::getGlobalPoint(guide);
    _set_position_old(origin.x, origin.y, guide.width(), guide.height());
}

void Ad::_set_position_old(double x, double y, double width, double height) {
    area_ = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
    if (is_start() && !chudanFlg_)
        show();
    else
        hide();
}

void Ad::_setOnlyStageHeader() {
    _set_position_old(0, 0, adManager_.context().settings.displayWidth, STRIP_HEIGHT);
}

void Ad::_setOnlyStageFotter() {
    _set_position_old(0, Settings::stageHeight - STRIP_HEIGHT, adManager_.context().settings.displayWidth,
                      STRIP_HEIGHT);
}

void Ad::_setOnlyDisplayHeader() {
    const Settings& settings = adManager_.context().settings;
    _set_position_old(displayLeft(settings), -settings.extraHeight() / 2.0, settings.displayWidth,
                      STRIP_HEIGHT);
}

void Ad::_setOnlyDisplayFotter() {
    const Settings& settings = adManager_.context().settings;
    // With an extra height of 160 and a strip of 100, the top edge lies at the stage height plus
    // 80 minus 100, which is 20 above the stage's lower edge.
    _set_position_old(displayLeft(settings),
                      Settings::stageHeight + settings.extraHeight() / 2.0 - STRIP_HEIGHT,
                      settings.displayWidth, STRIP_HEIGHT);
}

void Ad::_setStageHeader() {
    _setOnlyStageHeader();
    _reload_sec_over();
}

void Ad::_setStageFotter() {
    _setOnlyStageFotter();
    _reload_sec_over();
}

void Ad::_setDisplayHeader() {
    _setOnlyDisplayHeader();
    _reload_sec_over();
}

void Ad::_setDisplayFotter() {
    _setOnlyDisplayFotter();
    _reload_sec_over();
}

void Ad::createWebView(platform::Size parkedSize) {
    webView_ = adManager_.context().platform.createWebView();
    webView_->onComplete = [this] { onConmplete(); };
    webView_->onError = [this] { onWebViewError(); };
    webView_->onLocationChanging = [this](const std::string& target) { return onLocationChanging(target); };
    // Parked before it joins the stage, so that an empty view does not appear over the game.
    park(parkedSize);
    webView_->setOnStage(true);
}

void Ad::deleteWebView() {
    if (!webView_)
        return;
    page_ = Page::None;
    // A leftover start time would make _reload refuse the first load of the next view for up to
    // five seconds.
    load_time_.reset();
    webView_.reset();
    dispatchEvent(Event::DISPLAY_NG);
}

// A view destroyed by _chudan is rebuilt here, and loaded again only if the slot is started;
// otherwise the next _start finds page_ at None and loads it.
void Ad::placeAgain() {
    if (!webView_) {
        createWebView(pageSize_);
        if (StartFlg_) {
            _reload();
            dispatchEvent(Event::DISPLAY_OK);
        }
    } else if (is_start()) {
        show();
    } else {
        park(pageSize_);
        if (StartFlg_ && needsPage())
            _reload();
    }
}

void Ad::park(platform::Size size) {
    webView_->setViewPort(display::toRect({PARKED, PARKED, size.width, size.height}));
}

void Ad::show() {
    webView_->setViewPort(display::toRect(area_));
    dispatchEvent(Event::DISPLAY_OK);
}

void Ad::hide() {
    if (webView_)
        webView_->setViewPort(display::toRect({area_.x, HIDDEN_Y, area_.width, area_.height}));
}

void Ad::withdraw() {
    hide();
    dispatchEvent(Event::DISPLAY_NG);
}

void Ad::fail() {
    page_ = Page::Failed;
    withdraw();
}

// InterAdMC::open marks the overlay as shown before it starts its own slot, which would block
// itself without the test of shurui.
bool Ad::isBlocked() const {
    return adManager_._is_disp_jishaZengamen() || adManager_._is_disp_jishaWall() ||
           (shurui == Kind::Ordinary && adManager_._is_disp_interAdMC());
}

void Ad::onConmplete() {
    load_time_.reset();
    const std::string& title = webView_->title();
    if (page_ == Page::Failed)
        return hide();
    if (is_conmplete() && title.empty())
        return;
    if (!isGoodTitle(title))
        return fail();

    adManager_.checkOKFlg = true;
    page_ = Page::Accepted;
    if (!StartFlg_ || chudanFlg_)
        withdraw();
    else if (isBlocked())
        _chudan();
    else
        show();
}

void Ad::onWebViewError() {
    load_time_.reset();
    if (!is_conmplete())
        fail();
}

// Gives false when the target stays in the view and true once it has been handed to openOutside,
// whatever that answers; CLICK goes out only if it answers true.
bool Ad::onLocationChanging(const std::string& target) {
    const auto& ngList = adManager_.adNG.get_ng_list();
    const bool staysInside = ngList.empty() || std::ranges::any_of(ngList, [&](const std::string& entry) {
                                 const auto fragment = toolkit::MyUtil::trim(entry);
                                 // Every text contains the empty string, so a blank entry would
                                 // keep every target inside.
                                 return !fragment.empty() && target.find(fragment) != std::string::npos;
                             });
    if (staysInside || !is_conmplete() || !leavesAdvert(*webView_, adUrl_, adUrl_ram_, target))
        return false;
    if (openOutside(adManager_.context(), target))
        dispatchEvent(Event::CLICK);
    return true;
}

void Ad::runTimer() {
    if (!timer_.active())
        timer_ = adManager_.context().platform.loop().every(TICK_SECONDS * 1000, [this] { play_loop(); });
}

void Ad::play_loop() {
    if (adManager_.context().settings.chudanFlg)
        return timer_.reset();
    ++timerCnt_;
    // With a period of 60 seconds this holds at the sixth tick after a reload. A failed page does
    // not wait for it, nor for the slot to be started.
    const bool periodOver = timerCnt_ >= reloadTicks_ && StartFlg_ && start_reload_flg_;
    if (webView_ && (page_ == Page::Failed || periodOver))
        _reload();
}

} // namespace adverts
