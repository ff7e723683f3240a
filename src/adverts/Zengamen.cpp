/*
 * Shows a full-screen advert, a clip with a web page over it, and reports how it went through the
 * AdManager's callbacks. `_start` puts the clip up in its loading state, then starts the timer and
 * the page. The page answers through `_complete` or `_error`; the timer and the close button end
 * in `call_zengamen_stop`. Both the stop and the error take everything down through `leave` before
 * they call back.
 */
#include "adverts/Zengamen.h"

#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "display/Stage.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

constexpr platform::Rect PAGE_AREA{80, 438, 480, 400};
constexpr double TIMEOUT_MILLIS = 3000;

std::string pageUrl(const AdManager& adManager) {
    const toolkit::Settings& settings = adManager.context().settings;
    return platform::withQuery(settings.apiUrl("/app_cm/300x250_disp_ver2.php"),
                               {{"app_id", settings.appID},
                                {"d_h", settings.displaynHeight},
                                {"d_w", settings.displayWidth},
                                {"v_no", settings.vNo},
                                {"airVer", adManager.airVer}});
}

} // namespace

Zengamen::Zengamen(AdManager& adManager, int frameStyle)
    : adManager_(adManager), clip_(adManager.context().library.make("Zengamen")),
      adZengamen_(adManager.context(), pageUrl(adManager), PAGE_AREA,
                  {.shown = [this] { _complete(); }, .failed = [this] { _error(); }}) {
    clip_->setName("jishaZengamen");
    clip_->clip("ad_waku").gotoAndStop(frameStyle == 0 || frameStyle == 1 ? 1 : 2);
    closeButton_ =
        clip_->node("ad_waku.close_btn").onPointer(display::PointerPhase::Press, [this](const auto&) {
            call_zengamen_stop();
        });
}

Zengamen::~Zengamen() {
    clip_->removeFromParent();
}

// After an error this returns without a callback. A timeout does not set `failed_`, so an advert
// that was merely slow can be started again.
void Zengamen::_start() {
    if (failed_)
        return;
    const Context& context = adManager_.context();
    setLoading(true);
    context.stage.root().addChild(clip_);
    timer_ = context.platform.loop().after(TIMEOUT_MILLIS, [this] { call_zengamen_stop(); });
    adZengamen_._start();
}

void Zengamen::call_zengamen_stop() {
    leave();
    platform::callCopy(adManager_.call_zengamen_stop);
}

void Zengamen::_complete() {
    // Once the page is there, the advert stays until it is closed, so the timeout must not fire
    // any more.
    timer_.reset();
    setLoading(false);
    platform::callCopy(adManager_.call_zengamen_ok);
}

void Zengamen::_error() {
    failed_ = true;
    leave();
    platform::callCopy(adManager_.call_zengamen_ng);
}

// The close button sits inside `ad_waku`, so it is hidden along with the frame while the page
// loads.
void Zengamen::setLoading(bool loading) {
    clip_->node("ad_waku").setVisible(!loading);
    clip_->node("loading").setVisible(loading);
}

void Zengamen::leave() {
    timer_.reset();
    clip_->removeFromParent();
    adZengamen_._deleteWebView();
}

} // namespace adverts
