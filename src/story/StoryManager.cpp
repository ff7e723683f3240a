/*
 * Runs a story row by row. A start method sets the cursor and deals with the first row; after that
 * a tap or the narrator asks for rows through runRow(). That gate refuses while a line is being
 * written, a result holds the story or an item has to close first, and otherwise lets perform()
 * act on the row's class. A row then either steps the cursor and leaves the next row to a later
 * call, or moves the story on itself, at once or when an animation ends. Once the rows run out,
 * finishRoute() starts the next round or reports the end.
 */
#include "story/StoryManager.h"

#include "display/ClipLibrary.h"
#include "frame/Services.h"
#include "outreach/MyAppLinkController.h"
#include "script/Pro.h"
#include "script/Speaker.h"
#include "sound/SoundMaster.h"
#include "stage/BackgroundController.h"
#include "stage/ShowItemController.h"
#include "stage/TalkTextManager.h"
#include "stage/TextLogController.h"
#include "stage/VSUIController.h"
#include "stage/WipeController.h"
#include "story/ResultController.h"
#include "story/StageRules.h"
#include "toolkit/MyUtil.h"

namespace story {

using script::Pro;
using script::ResultStatus;
using script::TalkClass;
using enum script::TextID;

namespace {
constexpr int DEFAULT_LINK_ITEM_STEPS = 3;
/// The set of links that the app-link pop-up shows in the middle of a talk.
constexpr int TALK_LINK_SET = 2;
} // namespace

// The narrator's callback enters with Cause::Story, so rows that the story asks for by itself
// never turn a link item on.
StoryManager::StoryManager(frame::Services& services, const Stagecraft& stagecraft, StoryListener listener)
    : narrator_(services, stagecraft, [this] { runRow(Cause::Story); }),
      finishStoryFunc_(std::move(listener.finishStoryFunc)) {
    results_.nextRoundFunc = std::move(listener.nextRoundFunc);
    choices_.resetFilmPosition = std::move(listener.resetFilmPosition);
}

// Starting and stopping.

void StoryManager::setNewStory(const std::string& textName, int stageNo) {
    startMainStory(script::rootName(stageNo), textName, stageNo);
}

// Shares the stage's tables with its main story and differs only in the root that the branches are
// followed from.
void StoryManager::setHiddenStory(const std::string& textName, int stageNo) {
    startMainStory(script::HIDDEN_STORY_NAME, textName, stageNo);
}

void StoryManager::startMainStory(const std::string& rootName, const std::string& textName, int stageNo) {
    const script::StageScript& script = narrator_.services.pro.stage(stageNo);
    // Status and stage are set before the first row runs, because runRow() checks the one and the
    // rows for chat and the last stage check the other.
    narrator_.status = StoryStatus::VS_TALK;
    narrator_.stageID = stageNo;
    cursor_.start(script.textList, script.branchMap, rootName, textName);

    // A SELECT row at the start is just spoken and stepped past, where perform() would hand it to
    // runOptionRow(). The row after it waits for the next call.
    if (cursor_.row().talkClass() == TalkClass::SELECT) {
        narrator_.speak();
        cursor_.step();
    } else {
        narrator_.runRow();
    }
    narrator_.lastBGM = sound::SoundMaster::getBgmName(stageNo);
}

void StoryManager::setNewStoryForProlog(const std::string& textName, int stageNo) {
    const script::StageScript& script = narrator_.services.pro.stage(stageNo);
    narrator_.lastBGM = sound::SoundMaster::getBgmName(stageNo);
    narrator_.status = StoryStatus::PROLOG_TALK;
    narrator_.stageID = stageNo;
    // The prolog's chain is rooted at its own first row, so one name serves as root and as start.
    cursor_.start(script.prolog, script.prologChain, textName, textName);
    narrator_.runRow();
}

void StoryManager::resetData() {
    narrator_.cancelWaits();
    // Without this a result on its way would still appear, and runRow() would go on refusing rows.
    results_.cancel();
    stage_.talkTextManager.clearLine();
    stage_.charaCon.resetData();
    narrator_.services.soundMaster.stopSEAll();
}

void StoryManager::skipStory() {
    stage_.backCon.resetAnime();
    resetData();
    narrator_.breakOff();
    stage_.charaCon.reset();
}

void StoryManager::play_loop() {
    narrator_.tickWaits();
    results_.play_loop();
    narrator_.tickRepeater();
}

// The gate that every row passes, whether a tap or the story itself asks for it.

bool StoryManager::runRow(Cause cause) {
    // passItem() stands last because it acts as well as answers: it may turn the item's picture or
    // start to close it, which must not happen when an earlier check refuses the row.
    if (stage_.talkTextManager.isWriting() || narrator_.isLineDelayed() || results_.holdsStory() ||
        narrator_.status == StoryStatus::ROLLBACK || !passItem(cause))
        return false;

    // The order matters. A search takes the call before any row does, and a stuck cursor still has
    // its row, so asking hasRow() first would perform that row again.
    if (escapes_.isSearching()) {
        escapes_.reselect();
    } else if (cursor_.isStuck()) {
        results_.leaveDeadEnd();
    } else if (cursor_.hasRow()) {
        perform();
    } else {
        finishRoute();
        return false;
    }
    return true;
}

bool StoryManager::passItem(Cause cause) {
    stage::ShowItemController& item = stage_.showItemCon;
    if (!item.isShowing())
        return true;
    // An item that cannot close does not hold the story up: the row runs all the same, and a tap
    // turns the item on besides.
    if (!item.canClose()) {
        // Only the player turns a link item on, or its first picture would never be seen.
        if (cause == Cause::Tap)
            item.nextItem();
        return true;
    }
    // The row is refused for now and asked for again once the item has closed. The talk area stays
    // hidden until then.
    stage_.nextButton.setVisible(false);
    item.startClosePop([this] {
        narrator_.setTalkVisible(true);
        narrator_.runRow();
    });
    return false;
}

void StoryManager::finishRoute() {
    // A next-stage row sets this status when its pause ends, so running out of rows under it means
    // that the round is due.
    if (narrator_.status == StoryStatus::NEXT_PROLOG)
        results_.startNextRound();
    else
        platform::callCopy(finishStoryFunc_);
}

// The rows.

void StoryManager::perform() {
    // The sound cells count for every class of row, so they come before the switch, while the
    // cursor is still on this row.
    if (!cursor_[BGM].empty())
        narrator_.controlBGM(cursor_[BGM].text());
    if (!cursor_[SE].empty())
        narrator_.controlSE(cursor_[SE].text());

    // A case that returns moves the story on by itself, now or later. After a break it moves on by one row.
    switch (cursor_.row().talkClass()) {
    case TalkClass::SERIF_BIG:
        stage_.talkTextManager.nextTalkBigSet();
        [[fallthrough]];
    case TalkClass::SERIF:
        runLine();
        break;
    case TalkClass::SELECT:
    case TalkClass::YOYU_SELECT:
    case TalkClass::SONOMAMA_SELECT:
    case TalkClass::SELECT_NEXT:
        return choices_.runOptionRow();
    case TalkClass::ESCAPE:
    case TalkClass::SP_ESCAPE:
        return escapes_.runEscapeRow();
    case TalkClass::AD_VIEW:
        runAdView();
        break;
    case TalkClass::KANOJO_CHANGE:
        stage_.charaCon.kanojoReLoad(cursor_[ATTR].toInt());
        return narrator_.runNextRow();
    case TalkClass::WAIT:
        runWait();
        break;
    case TalkClass::BACKGROUND:
        return runBackground();
    case TalkClass::BACKGROUND_FRAME:
        return runBackgroundFrame(false);
    case TalkClass::BACKGROUND_PLAY:
        return runBackgroundFrame(true);
    case TalkClass::WIPE:
        return runWipe();
    case TalkClass::OPEN_HEADFOOT:
        return runOpenHeadFoot();
    case TalkClass::CLOSE_HEADFOOT:
        narrator_.closeHeadFoot();
        return narrator_.runNextRow();
    case TalkClass::SHOW_ITEM:
        showItem();
        break;
    case TalkClass::SHOW_ITEM2:
        showItem();
        // Steps first, so that setTextField() finds the cursor on the row after the item.
        cursor_.step();
        return narrator_.setTextField();
    case TalkClass::SHOW_ITEM3:
        return showLinkItem();
    case TalkClass::CLEAR:
        runEnding(ResultStatus::CLEAR);
        break;
    case TalkClass::NORMAL:
        runEnding(ResultStatus::NORMAL);
        break;
    case TalkClass::BAD:
        runEnding(ResultStatus::MISS);
        break;
    case TalkClass::RELEASE:
        runEnding(ResultStatus::RELEASE);
        // Handing the view over after runEnding() is early enough, as the result flow starts only
        // when the countdown in results_ has run out.
        stage_.resultCon.setReleasePop(narrator_.services.library.make("ToBeView"));
        break;
    // A draw and NOT_CLEAR go straight to startResult(), so the background cell of their row is
    // not looked at here.
    case TalkClass::DRAW:
        results_.startResult(ResultStatus::DRAW);
        break;
    case TalkClass::NOT_CLEAR:
        results_.startResult(ResultStatus::NOT_CLEAR);
        break;
    case TalkClass::NEXT_STAGE:
    case TalkClass::NEXT_STAGE2:
        // The step below puts the cursor on the rows that lead up to the round, and the first of
        // them runs when the pause is over.
        results_.startNextStage();
        break;
    case TalkClass::NEXT_ROUND:
        return results_.startNextRound();
    case TalkClass::SELECT_AND_ITEM:
    case TalkClass::NONE:
        break;
    }
    // In a replay this can leave the cursor stuck on the same row; the next runRow() then goes to
    // leaveDeadEnd().
    cursor_.step();
}

void StoryManager::runLine() {
    // Options may follow a line, so each line is marked as the fork: its next rows are what
    // selectArray() then offers.
    cursor_.markFork();
    narrator_.speak();
    // A number picks a frame of the background. Text is left to applyBackgroundWord(), which
    // passes over an empty cell.
    if (const script::Cell& frame = cursor_[BACKGROUND]; frame.isNumber() && !frame.empty())
        stage_.backCon.changeBackgroundFrame(frame.toInt());
    else
        applyBackgroundWord();
    narrator_.applyCharaEffects();
    if (!cursor_[ATTR].empty())
        stage_.talkTextManager.setWriteSpeed(cursor_[ATTR].toInt());
    narrator_.startLineDelay();

    if (hasChat(narrator_.stageID))
        stage_.backCon.talkSet(cursor_[SPEAKER].toInt() == script::CharacterNo::ME, cursor_[BODY].text(),
                               cursor_[ATTR2].toInt());
}

void StoryManager::applyBackgroundWord() {
    const script::Cell& cell = cursor_[BACKGROUND];
    if (!cell.isText() || cell.empty())
        return;
    // The underscore decides: "room_1" goes in as the picture, while "room" goes in as the second
    // argument, with an empty picture.
    const bool isPicture = cell.text().find('_') != std::string::npos;
    if (isPicture)
        stage_.backCon.changeBackground(cell.text());
    else
        stage_.backCon.changeBackground("", cell.text());
}

void StoryManager::runWait() {
    narrator_.startWait(cursor_[ATTR].toInt());
    narrator_.applyCharaEffects();
    applyBackgroundWord();
    // A plain wait names no stamp, and must not leave an empty bubble.
    if (narrator_.stageID == CHAT_STAGE && !cursor_[ATTR2].empty())
        stage_.backCon.stampSet(cursor_[ATTR2].toInt(), cursor_[ATTR3].toInt());
}

void StoryManager::runBackground() {
    // Comes before the effects, so that they are applied with the new heroine already loaded.
    changeHeroine(cursor_[ATTR3].text());
    narrator_.applyCharaEffects();
    narrator_.hideTalk();
    // Set before the change starts, so that it is in place however soon the change ends. It also
    // runs the next row, which is why perform() returns without a step.
    stage_.backCon.finishFunc = [this] { finishBackAnime(); };
    const std::string picture = cursor_[BACKGROUND].empty() ? "" : cursor_[BACKGROUND].text();
    stage_.backCon.changeBackground(picture, cursor_[ATTR].text(), cursor_[ATTR2].text());
}

void StoryManager::changeHeroine(const std::string& order) {
    const auto words = toolkit::MyUtil::split(order, "_");
    // The order needs two words joined by an underscore, the first naming the KANOJO_CHANGE class
    // and the second giving the heroine's number. Other text changes nothing.
    if (words.size() < 2 || script::talkClassOf(words[0]) != TalkClass::KANOJO_CHANGE)
        return;
    const int heroine = script::Cell(words[1]).toInt();
    stage_.charaCon.kanojoReLoad(heroine);

    // In the last stage the player dresses as he did when he met her, unless that was in hospital.
    if (narrator_.stageID != LAST_STAGE || heroine < 1 || heroine > Pro::MAX_STAGE_COUNT)
        return;
    // The number is known to lie between 1 and MAX_STAGE_COUNT here, so it can index the table.
    if (const int fashion = Pro::STAGE_FASHION[heroine];
        fashion != Pro::FASHION_HOSPITAL && fashion != Pro::FASHION_OUT)
        stage_.charaCon.oreReLoad(fashion);
}

void StoryManager::runBackgroundFrame(bool play) {
    if (play)
        narrator_.applyCharaEffects();
    narrator_.hideTalk();
    const auto finish = [this] { finishBackAnime(); };
    if (play)
        stage_.backCon.playBackgroundFrame(cursor_[ATTR].toInt(), finish, cursor_[ATTR2].toInt());
    else
        stage_.backCon.changeBackgroundFrame(cursor_[ATTR].toInt(), finish, cursor_[ATTR2].toInt());
}

// Both kinds of background row end here. They hid the talk when they began, so it has to come back
// before the next row runs.
void StoryManager::finishBackAnime() {
    narrator_.setTalkVisible(true);
    if (narrator_.isOnMainRoad())
        narrator_.setRollBackVisible(canRollBack());
    narrator_.runNextRow();
}

void StoryManager::runWipe() {
    narrator_.setTalkVisible(false);
    stage_.wipeCon.finishFunc = [this] {
        narrator_.setTalkVisible(true);
        narrator_.runNextRow();
    };
    stage_.wipeCon.wipeAction(cursor_[ATTR].text(), cursor_[ATTR2].text());
}

void StoryManager::runOpenHeadFoot() {
    // Kept in a variable because the cursor steps to another row before the last test of it.
    const int wait = cursor_[ATTR].toInt();
    stage_.vsUICon.startOpenHeadFoot();
    stage_.talkTextManager.setDownPosition();
    narrator_.setRollBackVisible(false);
    if (wait > 0)
        narrator_.startWait(wait);
    else
        narrator_.setTalkVisible(true);
    stage_.textLogCon.startClosePop();
    narrator_.applyCharaEffects();

    cursor_.step();
    // With ATTR at 30 the next row is left for later; with 0 it runs at once. The cursor has
    // already stepped, so runNextRow() would be one move too many.
    if (wait <= 0)
        narrator_.runRow();
}

void StoryManager::showItem() {
    cursor_.markFork();
    narrator_.applyCharaEffects();
    stage_.showItemCon.startShowPop(cursor_[ATTR].toInt(), cursor_[ATTR2].empty());
    stage_.talkTextManager.setVisibleTalkMC(false);
    narrator_.startFreeze();
}

// Does not hide the talk or freeze it as showItem() does: the next row runs straight away with the
// item still up.
void StoryManager::showLinkItem() {
    cursor_.markFork();
    narrator_.applyCharaEffects();
    const script::Cell& steps = cursor_[ATTR2];
    stage_.showItemCon.startShowLinkItem(cursor_[ATTR].toInt(),
                                         steps.empty() ? DEFAULT_LINK_ITEM_STEPS : steps.toInt());
    narrator_.runNextRow();
}

void StoryManager::runAdView() {
    outreach::MyAppLinkController& links = stage_.myAppLinkCon;
    links.startShowView(TALK_LINK_SET);
    links.finishArg = cursor_[ATTR].text();
    // perform() steps on as soon as the view is opened. If the story lacks the name handed back,
    // moveTo() does nothing and the row after this one runs.
    links.finishFunc = [this](const std::string& talkName) {
        cursor_.moveTo(talkName);
        narrator_.runRow();
    };
}

void StoryManager::runEnding(ResultStatus kind) {
    // Done before the result's pause begins, so that the pause already shows the closing picture.
    applyBackgroundWord();
    results_.startResult(kind);
}

} // namespace story
