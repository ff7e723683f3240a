/*
 * Fills and runs the card for one ending. startShowPop stores the stage and ending numbers, pushes
 * the card and fills its clips from that ending's script row. The buttons work from what it left
 * behind: replay hands the stored numbers to Pro, and sharing reads the text that letterEnding
 * wrote. close pops the view, and finishFunc waits for the end of the pop animation.
 */
#include "stage/CommentPopController.h"

#include "display/TextField.h"
#include "frame/SceneController.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "stage/EndingLook.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/PopupView.h"

namespace stage {
namespace {

constexpr double THUMBNAIL_WIDTH = 384;

// The values of an ending's speaker column.
constexpr int WITH_PLAYER_LINE = 1;
constexpr int WITHOUT_PLAYER_LINE = 2;

} // namespace

CommentPopController::CommentPopController(frame::Services& services, display::Clip& commentPop,
                                           toolkit::PopupView& popupView, display::Clip& parentMc)
    : services_(services), commentPop_(commentPop), commentView_(commentPop.clip("commentView")),
      armAnime_(commentView_.clip("commentGirl.armAnime")), popupView_(popupView), share_(services, parentMc) {
    toolkit::MyClickManager& clicks = services_.myClickManager;
    clicks.addEventListener(commentView_.node("closeButton"), lifetime_, [this] { close(); });
    // The text is read at the click and not here, so it names the ending that the card shows by
    // then.
    clicks.addEventListener(commentView_.node("snsButton"), lifetime_,
                            [this] { share_.open(endingShareText(commentView_.clip("endInfo"))); });
    display::Node& replayButton = commentView_.node("replayButton");
    clicks.addEventListener(replayButton, lifetime_, [this] { replay(); });
    clicks.setDownMeido(replayButton, 0);
    armAnime_.stop();
}

void CommentPopController::startShowPop(int stageNo, int endNo, CommentMode commentMode) {
    using script::EndingList;
    stageNo_ = stageNo;
    endNo_ = endNo;
    popupView_.pushNewView(commentPop_);

    const script::EndingRow& ending = services_.pro.stage(stageNo).ending(endNo);
    const int rarity = ending[EndingList::RARITY].toInt();
    toolkit::KUtil::showOnly(commentView_.clip("thumbnail.image"),
                             makeEndImage(services_.library, stageNo, endNo, THUMBNAIL_WIDTH));
    // The rarity doubles as the frame number of both clips.
    commentView_.clip("thumbnail.back").gotoAndStop(rarity);
    commentView_.clip("commentGirl").gotoAndStop(rarity);
    armAnime_.gotoAndPlay(1);

    letterEnding(commentView_.clip("endInfo"), services_.pro, stageNo, endNo);
    commentView_.text("commentText").setText(ending[EndingList::COMMENT].text());
    commentView_.text("serifAria.nameText").setText(services_.myFileManager.getPlayerName());
    commentView_.text("serifAria.bodyText").setText(ending[EndingList::SERIF].text());

    const int speaker = ending[EndingList::SPEAKER].toInt();
    // A value other than 1 or 2 leaves the visibility of serifAria as it was.
    if (speaker == WITH_PLAYER_LINE || speaker == WITHOUT_PLAYER_LINE)
        commentView_.node("serifAria").setVisible(speaker == WITH_PLAYER_LINE);
    commentView_.node("replayButton").setVisible(commentMode == CommentMode::COLLECTION);
}

void CommentPopController::commentGirlAnime(bool pause) {
    if (pause) {
        // The old value is kept, because a second pause finds the arm already stopped and would
        // otherwise forget that it had been moving. An arm that stood still before the pause
        // therefore stays still after it.
        armPaused_ = armPaused_ || armAnime_.isPlaying();
        armAnime_.stop();
    } else if (std::exchange(armPaused_, false)) {
        armAnime_.play();
    }
}

void CommentPopController::close() {
    armAnime_.stop();
    services_.soundMaster.playSE("cancel");
    popupView_.popView();
    // popupView_ is only referred to and may outlive this controller, so the callback is tied to
    // lifetime_.
    popupView_.finishAnimationFunction = lifetime_.guard([this] { finishFunc(); });
}

void CommentPopController::replay() {
    script::Pro& pro = services_.pro;
    // HeaderController's constructor reads isAlbumMode just once, so the flag has to stand before
    // a header is built.
    pro.isAlbumMode = true;
    pro.albumNo = endNo_;
    pro.selectedStageNo = stageNo_;
    services_.sceneController.addScene(frame::SceneId::PomriScene, false);
}

} // namespace stage
