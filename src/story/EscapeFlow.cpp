#include "story/EscapeFlow.h"

#include "display/Clip.h"
#include "script/Speaker.h"
#include "stage/BackgroundController.h"
#include "stage/CharacterController.h"
#include "stage/FadeController.h"
#include "stage/SelectionController.h"
#include "stage/TalkTextManager.h"
#include "stage/TextLogController.h"
#include "story/Narrator.h"
#include "toolkit/PopupView.h"

namespace story {

using script::TalkClass;
using stage::SpotAnswer;

namespace {

constexpr const char* MISS_LINE = "ここには何もない";

StoryStatus searchStatus(bool special) {
    return special ? StoryStatus::SP_ESCAPE_TALK : StoryStatus::ESCAPE_TALK;
}

/// The status of the talk that an escape goes back to.
StoryStatus talkStatus(bool betweenRounds) {
    return betweenRounds ? StoryStatus::NEXT_PROLOG : StoryStatus::VS_TALK;
}

} // namespace

stage::EscapeController& EscapeFlow::controller() const {
    return special_ ? narrator_.stage.escapeConSP : narrator_.stage.escapeCon;
}

bool EscapeFlow::isSearching() const {
    return narrator_.status == searchStatus(special_);
}

void EscapeFlow::runEscapeRow() {
    const Stagecraft& stage = narrator_.stage;
    narrator_.cursor.markFork();
    special_ = narrator_.cursor.row().talkClass() == TalkClass::SP_ESCAPE;
    escapeNo_ = narrator_.cursor[script::TextID::ATTR].toInt();
    // A further escape belongs to the talk that the first one broke into.
    if (narrator_.status != StoryStatus::ESCAPE_CONTINUE)
        betweenRounds_ = narrator_.status == StoryStatus::NEXT_PROLOG;

    stage.textLogCon.startClosePop();
    stage.popupView.removeAllView();
    stage.fadeCon.startFadeInOut([this] { setEscapeInfo(); }, [this] { enableEscape(); });
    narrator_.hideTalk();
    stage.selectionCon.setVisibleSelectPop(false);
    narrator_.status = searchStatus(special_);
}

void EscapeFlow::setEscapeInfo() {
    const Stagecraft& stage = narrator_.stage;
    stage.charaCon.setVisibleCharacters(false);
    stage.backCon.foreVis(false);
    if (special_)
        controller().setViewItem(escapeNo_);
    else
        controller().setViewItem(narrator_.stageID, escapeNo_);
    aimReplay();
}

void EscapeFlow::aimReplay() {
    if (!narrator_.isAlbumMode())
        return;
    controller().isAlbumMode = true;
    controller().albumNo = narrator_.cursor.albumBranch();
}

void EscapeFlow::enableEscape() {
    controller().finishFunc = [this](int spot) { return startCloseEscape(spot); };
    controller().missSelectFunc = [this] { missSelected(); };

    // A single next row is no spot but a line about the picture, and the spots follow from that.
    StoryCursor& cursor = narrator_.cursor;
    if (cursor.selectArray().size() != 1)
        return;
    speakOverPicture();
    cursor.takeBranch(1);
    narrator_.status = talkStatus(betweenRounds_);
    narrator_.runRow();
    narrator_.status = searchStatus(special_);
    aimReplay();
}

void EscapeFlow::speakOverPicture() {
    narrator_.stage.talkTextManager.setDownPosition();
    narrator_.setTalkVisible(true);
    controller().setEnable(false);
}

void EscapeFlow::missSelected() {
    speakOverPicture();
    narrator_.stage.talkTextManager.setTalkText(MISS_LINE, script::CharacterNo::ME);
}

void EscapeFlow::reselect() {
    narrator_.stage.talkTextManager.setUpPosition();
    narrator_.setTalkVisible(false);
    controller().setEnable(true);
    controller().reSelected();
}

SpotAnswer EscapeFlow::startCloseEscape(int spot) {
    const script::TalkRow* row = narrator_.cursor.branch(spot);
    if (!row)
        return SpotAnswer::NoRow;
    if (row->talkClass() == TalkClass::AD_VIEW)
        return SpotAnswer::AdView;

    if (script::isEscape(row->talkClass())) {
        narrator_.status = StoryStatus::ESCAPE_CONTINUE;
        narrator_.cursor.takeBranch(spot);
        narrator_.runRow();
    } else {
        narrator_.stage.fadeCon.startFadeInOut([this, spot] { middleCloseEscape(spot); },
                                               [this] { finishCloseEscape(); });
    }
    return SpotAnswer::Taken;
}

void EscapeFlow::middleCloseEscape(int spot) {
    const Stagecraft& stage = narrator_.stage;
    stage.escapeCon.removeViewItem();
    stage.escapeConSP.removeViewItem();
    stage.charaCon.setVisibleCharacters(true);
    stage.backCon.foreVis(true);
    narrator_.setTalkVisible(true);
    // The button is part of the talk window, and a row that has no use for it hides it again.
    narrator_.setRollBackVisible(true);

    narrator_.status = talkStatus(betweenRounds_);
    narrator_.cursor.takeBranch(spot);
    narrator_.runRow();
    // Only a line waits for the screen to clear. Any other row may lead to a fade of its own, which would take
    // the place of this one and leave the window paused for good.
    if (narrator_.isLineDelayed())
        stage.talkTextManager.setPause(true);
}

void EscapeFlow::finishCloseEscape() {
    narrator_.stage.talkTextManager.setPause(false);
}

} // namespace story
