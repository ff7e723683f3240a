/*
 * Moves the header and footer clips by jumping to fixed frames of their timelines, where the last
 * frame of each is the open pose. The header's close-in runs through an animation controller that
 * is stepped from play_loop, while the other moves act on the clips directly. Both ways of opening
 * also hide the talk window.
 */
#include "stage/VSUIController.h"

#include "stage/TalkTextManager.h"

namespace stage {

namespace {

constexpr int CLOSE_IN_FRAME = 2;
constexpr int OPEN_OUT_FRAME = 41;

// A footer may have a half-closed pose. It opens from further on, where it has come down that far.
constexpr int HALF_CLOSED_FIRST_FRAME = 81;
constexpr int HALF_CLOSED_LAST_FRAME = 87;
constexpr int OPEN_FROM_HALF_FRAME = 54;

bool isOpen(const display::Clip& frame) {
    return frame.currentFrame() == frame.totalFrames();
}

} // namespace

VSUIController::VSUIController(display::Clip& header, display::Clip& footer, TalkTextManager& talkTextManager)
    : header_(header), footer_(footer), talkTextManager_(talkTextManager), closeAnime_(header) {}

void VSUIController::play_loop() {
    closeAnime_.play_loop();
}

void VSUIController::startCloseHeadFoot(platform::Callback finish) {
    closeAnime_.startAnimationWithNumber(CLOSE_IN_FRAME);
    closeAnime_.finishFunc = std::move(finish);
    // The footer merely plays along; the finish is reported by the header's animation.
    footer_.setVisible(true);
    footer_.gotoAndPlay(CLOSE_IN_FRAME);
}

void VSUIController::startOpenHeadFoot() {
    // The window is hidden even when the frames are already open and nothing has to move.
    talkTextManager_.setVisibleTalkMC(false);
    if (getIsOpenHeadFoot())
        return;
    const int footerFrame = footer_.currentFrame();
    // A footer at frame 84 starts again from 54, one at frame 1 from 41. The header has no such
    // case.
    const bool halfClosed = footerFrame >= HALF_CLOSED_FIRST_FRAME && footerFrame <= HALF_CLOSED_LAST_FRAME;
    header_.gotoAndPlay(OPEN_OUT_FRAME);
    footer_.gotoAndPlay(halfClosed ? OPEN_FROM_HALF_FRAME : OPEN_OUT_FRAME);
}

void VSUIController::setFastOpenHeadFoot() {
    talkTextManager_.setVisibleTalkMC(false);
    header_.gotoAndStop(header_.totalFrames());
    footer_.gotoAndStop(footer_.totalFrames());
}

void VSUIController::setCloseHeadFoot() {
    talkTextManager_.setUpPosition();
    closeAnime_.stopAnimation();
    footer_.gotoAndStop(1);
}

bool VSUIController::getIsOpenHeadFoot() const {
    return isOpen(header_) && isOpen(footer_);
}

} // namespace stage
