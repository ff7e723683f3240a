/*
 * Wires the buttons once, at construction, and lets `myAppNo_` decide at each touch which app a
 * link button opens. `startShowView` sets that number and the matching frame before it pushes the
 * pop-up; `retry` takes the pop-up off and hands control back through `finishFunc`.
 */
#include "outreach/MyAppLinkController.h"

#include "outreach/Buttons.h"
#include "platform/Url.h"
#include "toolkit/PopupView.h"
#include "toolkit/ShareLinks.h"

namespace outreach {
namespace {

constexpr int LINK_BUTTONS = 3;
constexpr int NO_APP = -1;
/// For each link set, the sibling app behind each button.
constexpr int LINK_SETS[][LINK_BUTTONS] = {{0, 1, 2}, {NO_APP, 3, 4}};

} // namespace

MyAppLinkController::MyAppLinkController(const adverts::Context& context, display::Clip& myAppLinkPop,
                                         toolkit::PopupView& popupView)
    : context_(context), pop_(myAppLinkPop), popupView_(popupView) {
    const display::Clip& view = pop_.clip("myAppLinkView");
    setButton(context_, view.clip("retryButton"), lifetime_, [this] { retry(); });
    for (int key = 1; key <= LINK_BUTTONS; ++key) {
        display::Clip& button = view.clip("linkButton" + std::to_string(key));
        setButton(context_, button, lifetime_, [this, key] { openLink(key); });
        context_.myClickManager.setDownMeido(button, 0);
    }
}

void MyAppLinkController::startShowView(int myAppNo) {
    display::Clip& view = pop_.clip("myAppLinkView");
    // Keeps the number usable both as a frame and, less one, as a row of `LINK_SETS`: 0 becomes 1,
    // and 5 becomes 2.
    myAppNo_ = std::clamp<int>(myAppNo, 1, std::size(LINK_SETS));
    view.gotoAndStop(myAppNo_);
    popupView_.pushNewView(pop_);
}

void MyAppLinkController::openLink(int button) const {
    // Both numbers count from 1. Button 3 of set 2 reads `LINK_SETS[1][2]`, which is 4, an index
    // into `siblingAppIDs`; button 1 of that set has no app and does nothing.
    const int app = LINK_SETS[myAppNo_ - 1][button - 1];
    if (app == NO_APP)
        return;
    const toolkit::Settings& settings = context_.settings;
    toolkit::MyUtil::webOpen(
        context_.platform.system(),
        platform::withQuery(settings.apiUrl("/api_v1/review.php"), {{"app_id", settings.siblingAppIDs[app]}}));
}

void MyAppLinkController::retry() {
    popupView_.popView();
    // The argument is emptied before the call, so a `finishArg` that the callback sets for the
    // next opening is kept.
    finishFunc(std::exchange(finishArg, {}));
}

} // namespace outreach
