/*
 * Builds the addresses of the slots and settles which covering surface is open. A surface must be
 * enabled before it can start, and is made either then or at its first start. Opening the own
 * advert or the wall closes the other surfaces first and suspends the slots last, because closing
 * one calls back to the owner, which resumes the slots. The slots in adArr_ are suspended and
 * resumed together; the interstitial overlay has a slot of its own outside that array.
 */
#include "adverts/AdManager.h"

#include "adverts/Zengamen.h"
#include "platform/Platform.h"
#include "toolkit/Settings.h"

#include <charconv>

namespace adverts {
namespace {

using toolkit::Settings;

constexpr int ZENGAMEN_FRAME_STYLE = 1;
constexpr int OVERLAY_PAGE_WIDTH = 600;

/// The whole number at the end of the descriptor's namespace; 0 if there is none.
int runtimeVersion(std::string_view descriptor) {
    constexpr std::string_view ATTRIBUTE = "xmlns=\"";
    const auto start = descriptor.find(ATTRIBUTE);
    if (start == std::string_view::npos)
        return 0;
    descriptor.remove_prefix(start + ATTRIBUTE.size());
    const auto space = descriptor.substr(0, descriptor.find('"'));
    // A namespace that ends in /32.0 gives 32, because from_chars stops at the point. Without a
    // slash, rfind gives npos, which plus one is 0, so the whole namespace is read.
    const auto last = space.substr(space.rfind('/') + 1);
    int version = 0;
    std::from_chars(last.data(), last.data() + last.size(), version);
    return version;
}

} // namespace

// adNG is declared before context_ and so is built first; it must take the parameter, not the
// member.
AdManager::AdManager(const Context& context)
    : airVer(runtimeVersion(context.platform.native().appDescriptor())),
      lastCMTime(context.platform.clock().wallSeconds()), adNG(context), context_(context) {}

AdManager::~AdManager() = default;

void AdManager::useJishaZengamen(double haikei_alpha) {
    jishaZengamenHaikei_alpha_ = haikei_alpha;
}

void AdManager::useJishaWall(display::ClipPtr haikei, display::ClipPtr close_btn, display::ClipPtr title) {
    wallPictures_ = {std::move(haikei), std::move(close_btn), std::move(title)};
}

void AdManager::useInterAdMC() {
    // InterAdMC loads its page while it is built, so an ad_id filled in later is missing from that
    // first load.
    interAdMC = std::make_unique<InterAdMC>(*this, rectangleUrl(OVERLAY_PAGE_WIDTH));
}

void AdManager::useInterMovie(platform::Callback afterInterstitial) {
    useInterMovieFlg = true;
    callMovieInterFunction = std::move(afterInterstitial);
}

Ad& AdManager::addFotter() {
    Ad& slot = addSlot(pageUrl("_fotter.php", {}), context_.settings.displayWidth, Ad::STRIP_HEIGHT);
    slot._setOnlyDisplayFotter();
    return slot;
}

Ad& AdManager::addHeader() {
    Ad& slot = addSlot(pageUrl("_header.php", {}), context_.settings.displayWidth, Ad::STRIP_HEIGHT);
    slot._setOnlyDisplayHeader();
    return slot;
}

Ad& AdManager::addRectangle(int width) {
    // Multiplied before it is divided, to keep the whole-number result: 300 gives 250, where 300 /
    // 600 would give 0.
    return addSlot(rectangleUrl(width), width, 500 * width / 600);
}

Ad& AdManager::addInFeed(int all_width, int icon_width, const std::string& bgcolor,
                         const std::string& textcolor) {
    return addSlot(pageUrl("_feed.php", {{"icon_width", icon_width},
                                         {"all_width", all_width},
                                         {"bgcolor", bgcolor},
                                         {"textcolor", textcolor}}),
                   all_width, icon_width);
}

Ad& AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor) {
    return addSlot(pageUrl("_300_180.php", {{"width", width}, {"bgcolor", bgcolor}, {"textcolor", textcolor}}),
                   width, 90 * width / 150);
}

Ad& AdManager::addIcon(int width, const std::string& bgcolor) {
    return addSlot(pageUrl("_icon.php", {{"width", width}, {"bgcolor", bgcolor}, {"icon_no", 1}}), width,
                   width);
}

Ad& AdManager::addSlot(std::string url, int width, int height) {
    // Each slot has its own allocation, so the reference handed out stays valid when adArr_ grows.
    // reload_sec is copied now, and a later change reaches only slots added after it.
    return *adArr_.emplace_back(std::make_unique<Ad>(*this, std::move(url), reload_sec, width, height));
}

std::string AdManager::pageUrl(std::string_view ending,
                               std::initializer_list<platform::QueryKey> ownKeys) const {
    const Settings& settings = context_.settings;
    const auto prefix = platform::percentEncode(settings.appPrefix);
    // A prefix of abc and an ending of _icon.php give the path /ad/abc/abc_icon.php. ad_id is not
    // here, because Ad::_reload adds it at each load.
    auto url = platform::withQuery(settings.apiUrl("/ad/" + prefix + '/' + prefix + std::string(ending)),
                                   {{"app_id", settings.appID},
                                    {"s_h", Settings::stageHeight},
                                    {"s_w", Settings::stageWidth},
                                    {"d_h", settings.displaynHeight},
                                    {"d_w", settings.displayWidth}});
    url = platform::withQuery(std::move(url), ownKeys);
    return platform::withQuery(std::move(url), {{"v_no", settings.vNo}, {"airVer", airVer}});
}

std::string AdManager::rectangleUrl(int width) const {
    return pageUrl("_600_500.php", {{"width", width}});
}

bool AdManager::_is_disp_jishaZengamen() const {
    return jishaZengamen_ && jishaZengamen_->StartFlg();
}

bool AdManager::_is_disp_jishaWall() const {
    return jishaWall_ && jishaWall_->StartFlg();
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC && interAdMC->dispFlg();
}

void AdManager::_start_jishaZengamen() {
    if (!jishaZengamenHaikei_alpha_)
        return;
    if (!jishaZengamen_) {
        jishaZengamen_ = std::make_unique<Zengamen>(*this, ZENGAMEN_FRAME_STYLE);
        jishaZengamen_->set_alpha(*jishaZengamenHaikei_alpha_);
    }
    ++zengamenCnt;
    jishaZengamen_->_start();
    // One that failed on the spot will never close, so nothing would bring back what made way for it.
    if (!_is_disp_jishaZengamen())
        return;
    _stop_interAdMC();
    _stop_jishaWall();
    _adChudanAll();
}

void AdManager::_stop_jishaZengamen() {
    // Moved out first, so that the member is already null when the close is reported: slots
    // resumed then do not find themselves blocked by it, and a second call does nothing. One that
    // is not open is dropped without a report.
    if (const auto dropped = std::move(jishaZengamen_); dropped && dropped->StartFlg())
        dropped->call_zengamen_stop();
}

void AdManager::_start_jishaWall() {
    if (!wallPictures_)
        return;
    if (!jishaWall_)
        jishaWall_ = std::make_unique<Appjisha>(*this, *wallPictures_);
    // Unlike the own advert, the wall stays open without a page, so there is no failed start to
    // test for.
    jishaWall_->_start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall() {
    if (_is_disp_jishaWall())
        jishaWall_->call_stop();
}

bool AdManager::_start_interAdMC() {
    return interAdMC && interAdMC->_start();
}

void AdManager::_stop_interAdMC() {
    if (interAdMC)
        interAdMC->_stop();
}

void AdManager::_adChudanAll() {
    for (const auto& slot : adArr_)
        slot->_chudan();
}

void AdManager::_adActiveAll() {
    for (const auto& slot : adArr_)
        slot->_onActive();
}

void AdManager::_adStopAll() {
    for (const auto& slot : adArr_)
        slot->_stop();
}

void AdManager::_videoStart() {
    // Set before anything is suspended, so that _chudan destroys the views instead of hiding them.
    fukki_no_ad = true;
    auto_active_ng = true;
    // Closing these resumes the slots, so it comes first: no web view may be left above the video.
    _stop_jishaZengamen();
    _stop_jishaWall();
    jishaWall_.reset();
    platform::callCopy(suspendApp);
    // This slot is not in adArr_, so _adChudanAll does not reach it.
    if (interAdMC)
        interAdMC->ad._chudan();
}

void AdManager::_videoEnd() {
    // Cleared before the call, since the app must not resume while it is set.
    auto_active_ng = false;
    platform::callCopy(resumeApp);
}

} // namespace adverts
