/*
 * Shows, hides and scales an inset picture on keywords from the story. Showing and closing report
 * through finishFunc at once, while scaling is only prepared by startScaling and then advanced by
 * play_loop, which reports at the end. The story can therefore wait on the same callback in each
 * case.
 */
#include "stage/WipeController.h"

#include "script/Cell.h"
#include "script/WipeStatus.h"
#include "toolkit/KUtil.h"

namespace stage {

namespace {

constexpr double LARGE_SCALE = 0.9;
constexpr double SMALL_SCALE = 0.35;
constexpr int SCALING_STEPS = 24;

} // namespace

WipeController::WipeController(display::ClipLibrary& library, display::Clip& view)
    : library_(library), view_(view) {}

void WipeController::play_loop() {
    if (!scaling_)
        return;
    if (step_ < SCALING_STEPS) {
        // Each step closes a growing share of what is left, which eases in briefly and out at length.
        ++step_;
        // Growing from 0.35 to 0.9, step 1 adds 1/24 of 0.55 and gives about 0.373; step 2 adds
        // 2/24 of the rest and gives about 0.417. Step 24 closes the whole remainder, and the call
        // after it reports.
        view_.setScale(view_.scaleX() + (goalScale_ - view_.scaleX()) * step_ / SCALING_STEPS);
        return;
    }
    // Cleared before the report, so that the callback can start another scaling.
    scaling_ = false;
    view_.setScale(goalScale_);
    finishFunc();
}

void WipeController::wipeAction(const std::string& keyword, const std::string& pictureNo) {
    using enum script::WipeStatus;
    const int number = script::Cell(pictureNo).toInt();
    switch (script::wipeStatusOf(keyword)) {
    case SHOW:
        return showView(number);
    case CLOSE:
        return closeView();
    case EXTEND:
        return startScaling(number, SMALL_SCALE, LARGE_SCALE);
    case SHINK:
        return startScaling(number, LARGE_SCALE, SMALL_SCALE);
    case NONE:
        return finishFunc();
    }
}

void WipeController::showView(int pictureNo) {
    setPicture(pictureNo);
    showing_ = true;
    view_.setVisible(true);
    view_.setScale(LARGE_SCALE);
    finishFunc();
}

void WipeController::closeView() {
    showing_ = false;
    view_.setVisible(false);
    finishFunc();
}

void WipeController::startScaling(int pictureNo, double startScale, double goalScale) {
    setPicture(pictureNo);
    scaling_ = true;
    step_ = 0;
    goalScale_ = goalScale;
    view_.setScale(startScale);
}

void WipeController::reset() {
    scaling_ = false;
    // Dropped before closeView, which would otherwise report.
    finishFunc.reset();
    closeView();
    view_.removeChildren();
}

void WipeController::setPicture(int pictureNo) {
    toolkit::KUtil::showOnly(view_, library_.make("WipeImage" + std::to_string(pictureNo)));
}

} // namespace stage
