/*
 * Loads a page in rounds and shows it as a scrolling overlay. load() requests the address,
 * receive() follows redirects or starts a new HtmlPage, and readArriving() fetches what that page
 * wants until nothing is missing. Only then does the new page replace the shown one, so a failed
 * load leaves the old page in place. The painted picture is cached and dropped when the page, the
 * scroll position or the size changes. Owner callbacks come last in their paths, or are followed
 * by a check that the view still exists.
 */
#include "platform/desktop/HtmlView.h"

#include "platform/Url.h"

#include <cmath>

namespace platform {
namespace {

/// A finger that moves further than this is dragging, not tapping.
constexpr double TAP_SLOP = 12;

// Returned by reference when there is no page, so it has to outlive the call.
const std::string NO_TEXT;

} // namespace

// The screen lists overlays by plain pointer, so the view must take itself off before it goes.
HtmlView::~HtmlView() {
    std::erase(platform_.screen().overlays, this);
}

void HtmlView::setOnStage(bool onStage) {
    onStage_ = onStage;
    updateListing();
}

void HtmlView::setViewPort(const Rect& area) {
    // Moving the view keeps its picture, as only the size affects the layout. A touch in progress
    // ends either way, since its start point belongs to the old place.
    if (area.width != area_.width || area.height != area_.height)
        picture_.reset();
    if (area != area_)
        touch_.reset();
    area_ = area;
    updateListing();
}

const std::string& HtmlView::title() const {
    return page_ ? page_->title() : NO_TEXT;
}

const std::string& HtmlView::location() const {
    return page_ ? page_->url() : NO_TEXT;
}

bool HtmlView::load(const std::string& url) {
    stop();
    if (!canFetch(url))
        return false;
    request(url, WebClient::MAX_REDIRECTS);
    return true;
}

// Both go together, because the answers to requests use arriving_ without checking it. The page on
// show is left alone.
void HtmlView::stop() {
    requests_.clear();
    arriving_.reset();
}

void HtmlView::request(const std::string& url, int redirectsLeft) {
    requests_.push_back(platform_.web().get(
        url, [=, this](const WebResponse& response) { receive(url, response, redirectsLeft); },
        Redirects::Report));
}

void HtmlView::receive(const std::string& url, const WebResponse& response, int redirectsLeft) {
    if (!response.redirect.empty() && redirectsLeft > 0) {
        // If the owner takes over the address, this load ends here with neither onComplete nor
        // onError.
        if (mayGoTo(response.redirect))
            request(response.redirect, redirectsLeft - 1);
    } else if (response.ok()) {
        arriving_ = std::make_unique<HtmlPage>(platform_.graphics(), url, response.body);
        readArriving();
    } else {
        fail();
    }
}

/// A style sheet may name further sheets and pictures, so this runs again after each round of answers.
void HtmlView::readArriving() {
    const auto wanted = arriving_->read(size());
    if (!wanted)
        return fail();

    awaited_ = wanted->size();
    for (const std::string& url : *wanted)
        requests_.push_back(platform_.web().get(url, [this, url](const WebResponse& response) {
            if (response.ok())
                arriving_->give(url, response.body);
            // Failed answers count down too, so a missing picture does not hold up the page.
            if (--awaited_ == 0)
                readArriving();
        }));
    if (awaited_ > 0)
        return;

    page_ = std::move(arriving_);
    scroll_ = 0;
    touch_.reset();
    picture_.reset();
    stop();
    updateListing();
    // Comes after all state is settled, because the owner may start another load or destroy the
    // view here.
    callCopy(onComplete);
}

void HtmlView::fail() {
    stop();
    callCopy(onError);
}

bool HtmlView::mayGoTo(const std::string& url) {
    const auto alive = lifetime_.watch();
    // The owner's answer true means that it took the address. After false, the view may be gone,
    // so callers must not touch any member.
    return !callCopy(onLocationChanging, url) && !alive.expired();
}

std::shared_ptr<const Bitmap> HtmlView::picture(double scale) {
    // Lays the page out for the current size and, if that moves the scroll position, drops the
    // outdated picture before the test below.
    scrollTo(scroll_);
    if (!picture_ || scale != pictureScale_) {
        picture_ = std::make_shared<Bitmap>(page_->paint(scroll_, scale));
        pictureScale_ = scale;
    }
    return picture_;
}

void HtmlView::pointer(const PointerInput& input) {
    if (input.action == PointerInput::Action::Press)
        touch_ = Touch{input.position, scroll_};
    if (!touch_ || input.action == PointerInput::Action::Leave)
        return touch_.reset();

    const double down = input.position.y - touch_->start.y;
    // Once a drag, always a drag: coming back to the start does not make it a tap. Pressing at 100
    // with scroll 50 and moving to 70 scrolls to 80.
    touch_->dragging |= std::hypot(input.position.x - touch_->start.x, down) > TAP_SLOP;
    scrollTo(touch_->startScroll - (touch_->dragging ? static_cast<int>(down) : 0));
    if (input.action != PointerInput::Action::Release)
        return;

    const Touch touch = *std::exchange(touch_, std::nullopt);
    const std::string link = touch.dragging ? std::string() : page_->linkAt(touch.start, scroll_);
    // A link that the view cannot follow, and that the owner did not take, is dropped.
    if (!link.empty() && mayGoTo(link) && canFetch(link))
        load(link);
}

void HtmlView::scrollTo(int scroll) {
    // A page of 900 in a view of 400 scrolls from 0 to 500. Taking the larger height keeps the
    // upper bound from going below zero, which std::clamp does not allow.
    scroll = std::clamp(scroll, 0, std::max(page_->layOut(size()), size().height) - size().height);
    if (std::exchange(scroll_, scroll) != scroll)
        picture_.reset();
}

// Keeps the view listed exactly once while it is on stage with a page and an area, which is what
// lets picture() and pointer() use page_ unchecked.
void HtmlView::updateListing() {
    auto& overlays = platform_.screen().overlays;
    if (!onStage_ || !page_ || area_.empty())
        std::erase(overlays, this);
    else if (std::ranges::count(overlays, this) == 0)
        overlays.push_back(this);
}

} // namespace platform
