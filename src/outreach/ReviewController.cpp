/*
 * Wires all the buttons of the three shells once, at construction, and then moves between the
 * shells by replacing the top of the pop-up stack. From the question, an answer leads to the
 * request or straight to the thanks; declining the request leads to the thanks as well. Only
 * `startShowPop1` opens the sequence.
 */
#include "outreach/ReviewController.h"

#include "outreach/Buttons.h"
#include "save/MySqlLite.h"
#include "sound/SoundMaster.h"
#include "toolkit/PopupView.h"
#include "toolkit/ShareLinks.h"

namespace outreach {
namespace {

constexpr int ANSWERS = 3;
constexpr int WARMEST_ANSWER = 3;
/// The value of the save key `review` from which the question never opens again.
constexpr int REVIEW_ANSWERED = 2;

} // namespace

ReviewController::ReviewController(const adverts::Context& context, save::MySqlLite& so,
                                   toolkit::PopupView& popupView, display::Clip& reviewPop1,
                                   display::Clip& reviewPop2, display::Clip& thunkPop)
    : context_(context), popupView_(popupView), reviewPop1_(reviewPop1) {
    for (int answer = 1; answer <= ANSWERS; ++answer) {
        // Answer 3 leads to the request, 1 and 2 to the thanks. The handler below captures `next`
        // by reference, which stays valid after the loop because it names the caller's shell, so
        // the shells must outlive this object.
        display::Clip& next = answer == WARMEST_ANSWER ? reviewPop2 : thunkPop;
        setButton(context_, reviewPop1.clip("reviewView.button" + std::to_string(answer)), lifetime_,
                  [this, &so, &next] {
                      // Set for each of the answers alike, so the key tells that the player
                      // answered, not what.
                      so.data["review"] = REVIEW_ANSWERED;
                      turnTo(next);
                  });
    }
    setButton(context_, reviewPop2.clip("reviewView.reviewButton"), lifetime_, [this] {
        toolkit::MyUtil::_review(context_.platform.system(), context_.settings);
        // Going to the review ends the sequence here, without the thanks.
        popupView_.popView(false);
    });
    setButton(context_, reviewPop2.clip("reviewView.closeButton"), lifetime_,
              [this, &thunkPop] { turnTo(thunkPop); });
    setButton(context_, thunkPop.clip("reviewView.closeButton"), lifetime_, [this] {
        context_.soundMaster.playSE("button1");
        popupView_.popView();
    });
}

void ReviewController::startShowPop1() {
    popupView_.pushNewView(reviewPop1_);
}

void ReviewController::turnTo(display::Clip& shell) {
    context_.soundMaster.playSE("button1");
    // Popped before the push, so the next shell replaces the open one instead of lying on top of
    // it.
    popupView_.popView(false);
    popupView_.pushNewView(shell, false);
}

} // namespace outreach
