/*
 * Runs the choices of a story and takes them back. A pick pushes a checkpoint before the cursor
 * takes the branch, so checkpoints_ is a stack with the latest choice on top. A rollback starts a
 * fade with two callbacks: setPrevStory rebuilds the scene from the top checkpoint and runs the
 * question again, and finishRollback trims the log and pops that checkpoint. The ROLLBACK status,
 * set before the fade, turns away a second rollback and a late pick.
 */
#include "story/ChoiceFlow.h"

#include "display/Node.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "sound/SoundMaster.h"
#include "stage/BackgroundController.h"
#include "stage/FadeController.h"
#include "stage/HeaderController.h"
#include "stage/SelectionController.h"
#include "stage/ShowItemController.h"
#include "stage/TalkTextManager.h"
#include "stage/TextLogController.h"
#include "stage/WipeController.h"
#include "story/ResultController.h"
#include "story/ResultStarter.h"

namespace story {

using script::TalkClass;
using script::TextID;

namespace {
/// An item that showed at a choice comes back for this many taps.
constexpr int RESTORED_ITEM_STEPS = 4;
constexpr int RESTORED_INSET = 1;
} // namespace

void ChoiceFlow::runOptionRow() {
    if (narrator_.isAlbumMode())
        replayOption();
    else
        offerChoice();
}

void ChoiceFlow::offerChoice() {
    const Stagecraft& stage = narrator_.stage;
    const TalkClass kind = narrator_.cursor.row().talkClass();
    // YOYU_SELECT has its own thinking pose, SONOMAMA_SELECT leaves the characters as they are,
    // and the other kinds take the normal pose.
    if (kind == TalkClass::YOYU_SELECT)
        stage.charaCon.thinkingCharaYoyu();
    else if (kind != TalkClass::SONOMAMA_SELECT)
        stage.charaCon.thinkingCharaNormal();

    stage.nextButton.setVisible(false);
    stage.selectionCon.startShowPop(narrator_.cursor.selectArray(), narrator_.stageID,
                                    [this](int selectNo) { selectedSelection(selectNo); });
    stage.talkTextManager.visibleNextMark();
}

void ChoiceFlow::replayOption() {
    const Stagecraft& stage = narrator_.stage;
    const TalkClass kind = narrator_.cursor.row().talkClass();
    if (kind == TalkClass::SELECT_NEXT)
        return narrator_.runNextRow();

    if (kind != TalkClass::SONOMAMA_SELECT)
        stage.charaCon.charaAnimeStop();
    narrator_.speak();
    if (const script::Cell& background = narrator_.cursor[TextID::BACKGROUND]; !background.empty()) {
        // A number picks a frame through changeBackgroundFrame, while text goes to
        // changeBackground as a name.
        if (background.isNumber())
            stage.backCon.changeBackgroundFrame(background.toInt());
        else
            stage.backCon.changeBackground("", background.text());
    }
    narrator_.applyCharaEffects();
    narrator_.startLineDelay();
    narrator_.cursor.step();
}

void ChoiceFlow::selectedSelection(int selectNo) {
    // A pick that arrives while the rollback is starting must not move the cursor or push a
    // checkpoint, because setPrevStory is about to read the top one.
    if (narrator_.status == StoryStatus::ROLLBACK)
        return;
    narrator_.stage.nextButton.setVisible(true);
    // Taken before the branch and before the option is spoken, so that the fork and the log count
    // still describe the moment of the question.
    checkpoints_.push_back(checkpoint());
    narrator_.cursor.takeBranch(selectNo);
    narrator_.setRollBackVisible(true);

    if (narrator_.cursor.row().talkClass() == TalkClass::SELECT_NEXT)
        return narrator_.runNextRow();
    narrator_.speak(true);
    narrator_.applyCharaEffects();
    narrator_.cursor.step();
}

ChoiceFlow::Checkpoint ChoiceFlow::checkpoint() const {
    const Stagecraft& stage = narrator_.stage;
    // An item makes no sense without the line that brought it out.
    const StoryCursor::Fork& fork = narrator_.cursor.fork();
    // An item row with a named line before it is entered again from that line. Without such a
    // name, the fork's own name serves.
    const bool fromLineBefore = fork.kind == TalkClass::SHOW_ITEM && !fork.lineBefore.empty();
    return {
        .question = fromLineBefore ? fork.lineBefore : fork.name,
        .status = narrator_.status,
        .characters = stage.charaCon.getEffectLogArray(),
        .background = stage.backCon._lastBackgroundName(),
        .backgroundFrame = stage.backCon._backgroundFrame(),
        .music = narrator_.lastBGM,
        .logCount = stage.textLogCon.getTextsLogCount(),
        .item = stage.showItemCon.isShowing() ? stage.showItemCon._lastItemNo() : 0,
        .inset = stage.wipeCon._isShowing(),
    };
}

bool ChoiceFlow::startRollback() {
    narrator_.services.soundMaster.stopSEAll();
    if (!canRollBack() || narrator_.status == StoryStatus::ROLLBACK)
        return false;
    narrator_.status = StoryStatus::ROLLBACK;
    results_.cancel();
    narrator_.stage.fadeCon.startFadeInOut([this] { setPrevStory(); }, [this] { finishRollback(); });
    spendTicket();
    return true;
}

void ChoiceFlow::spendTicket() {
    save::MyFileManager& progress = narrator_.services.myFileManager;
    // Normal tickets go first, and the SP count is touched when none of those is left. The count
    // is not checked here, so the caller must know that a ticket is held; the ticket pop-up shows
    // its rollback button only then.
    if (progress.getNTicketCount() > 0) {
        narrator_.stage.headerCon.startUseOrep();
        progress.decreaseNTicketCount(1);
    } else {
        progress.decreaseSPTicketCount(1);
    }
}

void ChoiceFlow::restoreScene(const Checkpoint& saved) {
    const Stagecraft& stage = narrator_.stage;
    narrator_.breakOff();
    stage.backCon.setRollbackInfo();
    stage.charaCon.setEffectLog(saved.characters);
    stage.backCon.changeBackground(saved.background, "defaultPosition");
    stage.backCon.changeBackgroundFrame(saved.backgroundFrame, {}, 0);
    narrator_.controlBGM(saved.music);
    // An item number of 0 means that no item was showing at the choice.
    stage.showItemCon.startShowLinkItem(saved.item, RESTORED_ITEM_STEPS);
    if (saved.inset)
        stage.wipeCon.showView(RESTORED_INSET);
    stage.textLogCon.rollBackTextsLog(saved.logCount);
}

void ChoiceFlow::setPrevStory() {
    const Stagecraft& stage = narrator_.stage;
    // Read here but not popped, because finishRollback still needs its log count.
    const Checkpoint& saved = checkpoints_.back();
    restoreScene(saved);

    narrator_.setTalkVisible(false);
    stage.noTouchView.setVisible(false);
    stage.selectionCon.setVisibleSelectPop(false);
    stage.selectionCon.resetDetailNo();
    stage.resultCon.setVisibleResultPop(false);
    platform::callCopy(resetFilmPosition);
    stage.headerCon.setNTicketCount();
    stage.headerCon.setSPTicketCount();
    narrator_.closeHeadFoot();

    // The question is asked again, but not typed until the screen has cleared.
    stage.talkTextManager.setPause(true);
    // The saved status replaces ROLLBACK before the row runs, since selectedSelection ignores
    // picks for as long as ROLLBACK stands.
    narrator_.status = saved.status;
    narrator_.cursor.moveTo(saved.question);
    narrator_.runRow();
    stage.talkTextManager.nameCount = 1;
}

void ChoiceFlow::finishRollback() {
    // If 12 lines were logged at the choice, restoreScene cuts the log to 12, the repeated
    // question adds to it, and the cut below brings it back to 12.
    const Stagecraft& stage = narrator_.stage;
    // The log holds the question once, as it did when the options came up.
    stage.textLogCon.rollBackTextsLog(checkpoints_.back().logCount);
    // Popped after its log count has been read. The choice before it is now on top, so another
    // rollback goes one choice further back; with none left, the rollback display is switched off.
    checkpoints_.pop_back();
    stage.talkTextManager.setPause(false);
    narrator_.setRollBackVisible(canRollBack());
}

} // namespace story
