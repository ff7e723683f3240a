/*
 * Wires the header's buttons, shows the tickets held and plays the stage's opening. The opening
 * runs two animations, fightAnime and hartstageAnime, which must both be set beforehand.
 * startStageNameAnime plays them and setStageAnimeAfter jumps to their last frames, and both ways
 * end in finishStartAnime, which moves the title plate into the header. startFightAnime plays the
 * same pair but reports to its caller's callback instead.
 */
#include "stage/HeaderController.h"

#include "display/ClipLibrary.h"
#include "display/TextField.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "stage/SettingController.h"
#include "stage/TextLogController.h"
#include "toolkit/AnimationController.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/PopupView.h"

namespace stage {

namespace {

constexpr int TICKET_ICONS = 5;
/// Where the banner, the plate and a ticket icon start to move.
constexpr int FIRST_MOVING_FRAME = 2;

} // namespace

HeaderController::HeaderController(frame::Services& services, display::Clip& headerMC,
                                   SettingController& settingCon, display::Clip& videoManualPop)
    : services_(services), headerMC_(headerMC), soundButton_(services, headerMC.clip("soundButton")) {
    // The children take no touches, so that the click belongs to the button as a whole.
    const auto onClick = [this](display::Clip& button, platform::Callback action) {
        button.setTouchChildren(false);
        services_.myClickManager.addEventListener(button, lifetime_, std::move(action));
    };
    display::Clip& ticketBack = headerMC.clip("orepCountBack");

    // settingCon, like videoManualPop below, is captured by reference and must live as long as
    // these listeners.
    onClick(headerMC.clip("settingButton"), [&settingCon] { settingCon.startShowPop(); });
    // textLogCon and popupView are looked up at the click, so they may be set after construction.
    // While one is null, its buttons do nothing.
    onClick(headerMC.clip("logButton"), [this] {
        if (textLogCon)
            textLogCon->startShowPop();
    });
    onClick(ticketBack, [this, &videoManualPop] {
        if (popupView)
            popupView->pushNewView(videoManualPop);
    });
    onClick(videoManualPop.clip("okButton"), [this] {
        if (popupView)
            popupView->popView(false);
    });
    services.myClickManager.setDownMeido(ticketBack, 0);

    // Decided once, at construction. A replay hides the whole ticket display, and later calls to
    // the count setters change frames and text but do not show it again.
    if (services.pro.isAlbumMode) {
        for (int number = 1; number <= TICKET_ICONS; ++number)
            ticketIcon(number).setVisible(false);
        ticketBack.setVisible(false);
        headerMC.node("spTicketCountText").setVisible(false);
    } else {
        setNTicketCount();
        setSPTicketCount();
    }
}

void HeaderController::setTitleImage(int stageNo) {
    // The plate is the clip of hartstageAnime, so that has to be set first. Stage 3 takes
    // HeaderTitle3 and HeaderTitleName3.
    const display::Clip& plate = hartstageAnime->animationMC();
    const std::string number = std::to_string(stageNo);
    toolkit::KUtil::showOnly(plate.clip("stageName"), services_.library.make("HeaderTitle" + number));
    toolkit::KUtil::showOnly(plate.clip("stageTitle"), services_.library.make("HeaderTitleName" + number));
}

void HeaderController::startStageNameAnime() {
    playOpening([this] { finishStartAnime(); });
}

void HeaderController::startFightAnime(platform::Callback finish) {
    services_.soundMaster.playSE("startGong");
    playOpening(std::move(finish));
}

void HeaderController::playOpening(platform::Callback finish) {
    fightAnime->startAnimationWithNumber(FIRST_MOVING_FRAME);
    // Only fightAnime reports the end, so the plate's own length does not matter to `finish`.
    fightAnime->finishFunc = std::move(finish);
    hartstageAnime->startAnimationWithNumber(FIRST_MOVING_FRAME);
}

void HeaderController::setStageAnimeAfter() {
    for (const auto* runner : {fightAnime, hartstageAnime})
        runner->animationMC().gotoAndStop(runner->animationMC().totalFrames());
    finishStartAnime();
}

void HeaderController::finishStartAnime() {
    fightAnime->animationMC().setVisible(false);

    // From now on the plate slides in and out with the header.
    display::Clip& plate = hartstageAnime->animationMC();
    // Worked out before addChild, because a position counts from the parent. With an unscaled
    // header at (0, 20), a plate at (100, 50) on the screen gets (100, 30) and does not jump.
    const display::Point place = headerMC_.globalToLocal(plate.localToGlobal({}));
    headerMC_.addChild(plate);
    plate.setPosition(place.x, place.y);

    platform::callCopy(finishStartAnimeFunc);
}

void HeaderController::setAlbumMode() {
    headerMC_.node("settingButton").setVisible(false);
}

void HeaderController::setNTicketCount() {
    const int held = services_.myFileManager.getNTicketCount();
    for (int number = 1; number <= TICKET_ICONS; ++number) {
        display::Clip& icon = ticketIcon(number);
        // With 3 tickets held, icons 1 to 3 stand on their first frame and icons 4 and 5 on their
        // last.
        icon.gotoAndStop(number <= held ? 1 : icon.totalFrames());
    }
}

void HeaderController::setSPTicketCount() {
    // Counts what the five icons cannot show: 7 tickets give +2, while 5 or fewer give an empty
    // text.
    const int extra = services_.myFileManager.getNTicketCount() - TICKET_ICONS;
    headerMC_.text("spTicketCountText").setText(extra > 0 ? '+' + std::to_string(extra) : "");
}

void HeaderController::startUseOrep() {
    const int held = services_.myFileManager.getNTicketCount();
    // The count at the time of the call picks the icon, so 3 tickets move icon 3. With more than
    // five, using one still leaves all the icons filled, so none moves.
    if (held >= 1 && held <= TICKET_ICONS)
        ticketIcon(held).gotoAndPlay(FIRST_MOVING_FRAME);
}

display::Clip& HeaderController::ticketIcon(int number) const {
    return headerMC_.clip("orep" + std::to_string(number));
}

} // namespace stage
