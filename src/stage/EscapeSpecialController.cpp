/*
 * Extends the escape to pictures that may scroll and to spots whose examination is saved. Whether
 * the picture has a container clip decides how taps are heard, how clips are hidden and whether a
 * scroller runs. A pick stops the scroller before its animation starts, and reSelected sets it
 * going again.
 */
#include "stage/EscapeSpecialController.h"

#include "frame/Services.h"
#include "platform/Platform.h"
#include "save/MyFileManager.h"

namespace stage {

namespace {

constexpr int MAX_SPOTS = 10;

} // namespace

EscapeSpecialController::EscapeSpecialController(frame::Services& services, BackgroundController& backCon,
                                                 display::Clip& header, display::Clip& footer)
    : EscapeController(services, backCon, header, footer), tapTest_(services.platform.clock()) {}

void EscapeSpecialController::play_loop() {
    EscapeController::play_loop();
    if (myScroll_)
        myScroll_->play_loop();
}

void EscapeSpecialController::setViewItem(int escapeNo, int) {
    showPicture("SpecialEscape" + std::to_string(escapeNo));
    nowEscapeNo_ = escapeNo;
    // Must be known before armSpots runs, since listen and show both choose their way by it.
    container_ = picture_->findClip("container");

    display::Clip& holder = container_ ? *container_ : *picture_;
    armSpots(holder, MAX_SPOTS);
    // Brings back the marks saved on earlier visits. A spot without a kiMark clip is passed over.
    for (int spot = 1; spot <= MAX_SPOTS; ++spot)
        if (display::Node* mark = holder.find("kiMark" + std::to_string(spot)))
            show(*mark, services_.myFileManager.getKiMarkFlg(escapeNo, spot));

    if (container_) {
        // armSpots has armed the miss area of the container, and this adds the one looked up from
        // the picture itself.
        armMissArea(*picture_);
        container_->setMask(picture_->node("masker").shared_from_this());
        myScroll_.emplace(*container_, services_.myClickManager, services_.settings)._start();
    }
}

void EscapeSpecialController::reSelected() {
    EscapeController::reSelected();
    if (myScroll_)
        myScroll_->_start();
}

void EscapeSpecialController::listen(display::Node& area, platform::Callback tapped) {
    // Without a scroller there are no drags to tell from taps, so the plain click listener will
    // do.
    if (!container_)
        return EscapeController::listen(area, std::move(tapped));
    // The end of a drag is a click too, and must be neither a pick nor a miss.
    services_.myClickManager.addEventListenerDownUp(
        area, lifetime_, [this](const display::PointerEvent& press) { tapTest_.press(press); },
        [this, tapped = std::move(tapped)](const display::PointerEvent& click) {
            if (tapTest_.isTap(click))
                tapped();
        });
}

void EscapeSpecialController::show(display::Node& node, bool shown) {
    // The scroller shows every child that comes into view, so there only transparency keeps one unseen.
    if (container_)
        node.setAlpha(shown ? 1 : 0);
    else
        node.setVisible(shown);
}

void EscapeSpecialController::selectedItem(int spot) {
    // Stopped first, so that the picture does not scroll while the tap animation plays.
    if (myScroll_)
        myScroll_->_stop();
    EscapeController::selectedItem(spot);
}

// Only saves the flag. The mark itself appears when setViewItem next puts up this escape.
void EscapeSpecialController::examined(int spot) {
    services_.myFileManager.setKiMarkFlg(nowEscapeNo_, spot, true);
}

void EscapeSpecialController::dropPicture() {
    // The scroller works on the container, which belongs to the picture, so it has to go before
    // the base class drops that.
    myScroll_.reset();
    container_ = nullptr;
    EscapeController::dropPicture();
}

} // namespace stage
