/*
 * Lays a picture over the background and turns a tap on it into a spot number for finishFunc.
 * setViewItem hides the header and footer, adds the picture and arms its spots, miss area and link
 * buttons. A picked spot passes through selectedItem, which plays its animation if it has one, and
 * then finishTap, which acts on the answer. Touches are off from the pick or miss until reSelected
 * turns them on again. myAppLinkCon must be set before finishFunc can answer AdView.
 */
#include "stage/EscapeController.h"

#include "frame/Services.h"
#include "outreach/MyAppLinkController.h"
#include "platform/Platform.h"
#include "sound/SoundMaster.h"
#include "stage/BackgroundController.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"
#include "toolkit/ShareLinks.h"

namespace stage {

namespace {

constexpr int MAX_SPOTS = 3;
constexpr int TAP_ANIME_FRAME = 2;

} // namespace

EscapeController::EscapeController(frame::Services& services, BackgroundController& backCon,
                                   display::Clip& header, display::Clip& footer)
    : services_(services), backCon_(backCon), header_(header), footer_(footer) {}

void EscapeController::play_loop() {
    if (selectedAnime_)
        selectedAnime_->play_loop();
}

void EscapeController::setViewItem(int stageNo, int escapeNo) {
    // Stage 3 with escape 0 gives EscapeAria3, and with escape 2 it gives EscapeAria3_2.
    const std::string suffix = escapeNo > 0 ? '_' + std::to_string(escapeNo) : "";
    showPicture("EscapeAria" + std::to_string(stageNo) + suffix);
    armSpots(*picture_, MAX_SPOTS);
    armLinkButtons();
}

void EscapeController::removeViewItem() {
    header_.setVisible(true);
    footer_.setVisible(true);
    dropPicture();
}

void EscapeController::setEnable(bool enabled) {
    backCon_.backgroundAnime.setTouchChildren(enabled);
}

void EscapeController::reSelected() {
    // The pop-up's callback leads here too, and the picture may have been removed by then.
    if (!picture_)
        return;
    picture_->setTouchChildren(true);
    picture_->gotoAndPlay(1);
    // selectedItem parked this clip on its next-to-last frame. In a scrolling picture it is a clip
    // of its own, so rewinding the picture alone would not be enough.
    spots_->gotoAndPlay(1);
}

void EscapeController::showPicture(const std::string& name) {
    dropPicture();
    header_.setVisible(false);
    footer_.setVisible(false);
    picture_ = services_.library.make(name);
    // The background clip stands at the middle of the stage, and the picture is drawn in stage units.
    picture_->setPosition(-toolkit::Settings::stageWidth / 2.0, -toolkit::Settings::stageHeight / 2.0);
    backCon_.backgroundAnime.addChild(picture_);
}

void EscapeController::dropPicture() {
    // The runner works on a clip inside the picture, so it goes before the picture does.
    selectedAnime_.reset();
    spots_ = nullptr;
    // The local pointer keeps the picture alive while it is taken down, and picture_ is already
    // null by then. With no picture up, nothing happens.
    if (const display::ClipPtr dropped = std::exchange(picture_, nullptr)) {
        services_.myClickManager.removeEventListenerAll(*dropped);
        dropped->removeFromParent();
    }
}

void EscapeController::armSpots(display::Clip& holder, int spotCount) {
    // Set before the loop, because tapAnime searches in spots_.
    spots_ = &holder;
    for (int spot = 1; spot <= spotCount; ++spot) {
        display::Node* area = holder.find("tapAria" + std::to_string(spot));
        if (!area)
            continue;
        // The mode is read at the tap, so it may be set after the picture is up. In a replay of
        // spot 2, a tap on spot 1 picks 2.
        listen(*area, [this, spot] { selectedItem(isAlbumMode ? albumNo : spot); });
        if (display::Clip* anime = tapAnime(spot))
            show(*anime, false);
    }
    armMissArea(holder);
}

void EscapeController::armMissArea(display::Clip& holder) {
    listen(holder.node("missAria"), [this] {
        if (isAlbumMode)
            selectedItem(albumNo);
        else
            miss();
    });
}

void EscapeController::armLinkButtons() {
    const toolkit::Settings& settings = services_.settings;
    // The names of the landing pages are also the names of the buttons, and a picture need not
    // have them all.
    for (const auto& [name, path] : settings.landingPages)
        if (display::Node* button = picture_->find(name))
            listen(*button, [this, address = "http://" + settings.landing_domain + path] {
                toolkit::MyUtil::webOpen(services_.platform.system(), address);
            });
}

// Spots, miss area and link buttons are all armed through here, so an override decides for all of
// them what counts as a tap.
void EscapeController::listen(display::Node& area, platform::Callback tapped) {
    services_.myClickManager.addEventListener(area, lifetime_, std::move(tapped));
}

display::Clip* EscapeController::tapAnime(int spot) const {
    return spots_->findClip("tapAnime" + std::to_string(spot));
}

void EscapeController::selectedItem(int spot) {
    picture_->setTouchChildren(false);
    // Album mode is used up by one pick, and replayed_ carries the fact on to finishTap.
    replayed_ = std::exchange(isAlbumMode, false);
    services_.soundMaster.playSE("decide");
    spots_->gotoAndStop(spots_->totalFrames() - 1);

    // A replay may ask for a spot that the picture does not have.
    display::Clip* anime = tapAnime(spot);
    if (!anime)
        return finishTap(spot);
    show(*anime, true);
    selectedAnime_.emplace(*anime).startAnimationWithNumber(TAP_ANIME_FRAME);
    selectedAnime_->finishFunc = [this, anime, spot] {
        show(*anime, false);
        finishTap(spot);
    };
}

void EscapeController::finishTap(int spot) {
    // finishFunc may take the picture down, which clears picture_. This copy keeps it valid for
    // removing the listeners below.
    const display::ClipPtr picture = picture_;
    const SpotAnswer answer = platform::callCopy(finishFunc, spot);
    if (answer == SpotAnswer::NoRow)
        return miss();

    if (!replayed_)
        examined(spot);
    if (answer == SpotAnswer::Taken) {
        services_.myClickManager.removeEventListenerAll(*picture);
        return;
    }
    myAppLinkCon->startShowView();
    myAppLinkCon->finishFunc = lifetime_.guard([this](const std::string&) { reSelected(); });
}

void EscapeController::miss() {
    services_.soundMaster.playSE("button3");
    // A tap on the miss area does not pass through selectedItem, so touches are turned off here as
    // well.
    picture_->setTouchChildren(false);
    platform::callCopy(missSelectFunc);
}

} // namespace stage
