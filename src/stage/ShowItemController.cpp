/*
 * Shows one item clip at a time in a pop-up whose animation callbacks play the effect's sound
 * after opening and hide everything after closing. A link item uses the same opening when nothing
 * is up yet, and nextItem() then counts its steps down until it closes.
 */
#include "stage/ShowItemController.h"

#include "display/ClipLibrary.h"
#include "frame/Services.h"
#include "sound/SoundMaster.h"
#include "toolkit/KUtil.h"

namespace stage {

ShowItemController::ShowItemController(frame::Services& services, display::Clip& showItemPop)
    : services_(services), view_(showItemPop.clip("showItemView")), popAnime_(showItemPop) {}

void ShowItemController::play_loop() {
    popAnime_.play_loop();
}

void ShowItemController::startShowPop(int itemNo, bool withEffect) {
    linkItem_ = false;
    showing_ = true;
    closable_ = true;
    view_.node("lineEffect").setVisible(withEffect);
    popAnime_.startAnimation("showItem");
    popAnime_.finishFunc = [this, withEffect] {
        if (withEffect)
            services_.soundMaster.playSE("bashi");
    };
    setItem(itemNo);
}

void ShowItemController::startClosePop(platform::Callback finish, bool animate) {
    if (!animate) {
        popAnime_.stopAnimation();
        hide();
        return;
    }
    popAnime_.startAnimation("closeItem");
    // Hides first and reports after, so that a report which shows the next item does not have it
    // removed again.
    popAnime_.finishFunc = [this, finish = std::move(finish)] {
        hide();
        platform::callCopy(finish);
    };
}

void ShowItemController::startShowLinkItem(int itemNo, int steps) {
    if (itemNo == 0)
        return;
    if (showing_)
        setItem(itemNo);
    else
        startShowPop(itemNo, false);
    // These come after startShowPop(), which sets both flags to the values of a single item.
    closable_ = false;
    linkItem_ = true;
    stepsLeft_ = steps;
}

void ShowItemController::nextItem() {
    if (!item_)
        return;
    // With 3 steps, two calls turn the frame and the third closes; setItemFrame() uses up a step
    // too.
    if (--stepsLeft_ > 0) {
        item_->nextFrame();
        return;
    }
    // Cleared before the closing animation ends, so that a link item starting meanwhile opens the
    // pop-up afresh instead of only changing the picture in one that is about to hide.
    showing_ = false;
    closable_ = true;
    startClosePop();
}

void ShowItemController::setItemFrame(int frame) {
    --stepsLeft_;
    if (item_)
        item_->gotoAndStop(frame);
}

void ShowItemController::setItem(int itemNo) {
    item_ = services_.library.make("Item" + std::to_string(itemNo));
    lastItemNo_ = itemNo;
    toolkit::KUtil::showOnly(view_.clip("image"), item_);
}

void ShowItemController::hide() {
    showing_ = false;
    closable_ = true;
    popAnime_.animationMC().setVisible(false);
    // A hidden item would go on playing, and cueing its sounds.
    view_.clip("image").removeChildren();
}

} // namespace stage
