/*
 * A page is loaded off stage in a web view, and the view's completion event sends it to a check of
 * its title, which ends in showing it or in a failure report. StartFlg_ says that the page is
 * wanted and compFlg_ that it is good; it goes on stage when both hold, whichever comes first.
 */
#include "adverts/OwnPage.h"

#include "adverts/PageRules.h"
#include "platform/Platform.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

/// The maker's own titles may begin with anything.
constexpr std::size_t TITLE_TESTED_FROM = 1;

} // namespace

OwnPage::OwnPage(const Context& context, std::string adUrl, const platform::Rect& area, Reports reports)
    : context_(context), adUrl_(std::move(adUrl)), area_(area), reports_(std::move(reports)) {}

void OwnPage::_start() {
    StartFlg_ = true;
    if (compFlg_)
        return show();
    if (!webView_)
        createWebView();
    adUrl_ram_ = withCacheBreaker(context_, adUrl_);
    // A load refused at once reports the failure before _start() returns.
    if (!webView_->load(adUrl_ram_))
        fail();
}

void OwnPage::_stop() {
    StartFlg_ = false;
    if (webView_)
        webView_->setOnStage(false);
}

void OwnPage::_deleteWebView() {
    StartFlg_ = false;
    compFlg_ = false;
    webView_.reset();
}

void OwnPage::createWebView() {
    webView_ = context_.platform.createWebView();
    webView_->setViewPort(area_);
    webView_->onComplete = [this] { judge(); };
    webView_->onError = [this] { fail(); };
    webView_->onLocationChanging = [this](const std::string& target) { return onLocationChanging(target); };
}

void OwnPage::judge() {
    if (!isGoodTitle(webView_->title(), TITLE_TESTED_FROM))
        return fail();
    compFlg_ = true;
    // A page finished after _stop() waits here unseen, and the next _start() shows it without
    // loading.
    if (StartFlg_)
        show();
}

void OwnPage::show() {
    webView_->setOnStage(true);
    // Keep this last, as the report may destroy this object.
    platform::callCopy(reports_.shown);
}

void OwnPage::fail() {
    compFlg_ = false;
    webView_->setOnStage(false);
    platform::callCopy(reports_.failed);
}

bool OwnPage::onLocationChanging(const std::string& target) {
    const bool staysInside = target.find(context_.settings.adNetworkHost) != std::string::npos;
    // Redirects during a load stop here too, since compFlg_ is not yet set.
    if (staysInside || !compFlg_ || !leavesAdvert(*webView_, adUrl_, adUrl_ram_, target))
        return false;
    // A link dropped for its scheme still gives true.
    openOutside(context_, target);
    return true;
}

} // namespace adverts
