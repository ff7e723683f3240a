/*
 * Carries a story from its closing row to what comes next. begin() notes the kind and the row,
 * blocks touch and starts a countdown that play_loop() ticks. When it runs out, showResultPop()
 * chooses by kind and mode: on with the talk, to the replay pop-up, or to the result flow, with a
 * band first for a win. A next-stage row takes the same road, and startNextRound() later passes on
 * the name it stored.
 */
#include "story/ResultStarter.h"

#include "adverts/AdManager.h"
#include "display/Node.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "sound/SoundMaster.h"
#include "stage/TalkTextManager.h"
#include "stage/TextLogController.h"
#include "stage/VSUIController.h"
#include "story/ClearAnimeController.h"
#include "story/Narrator.h"
#include "story/ReplayController.h"
#include "story/ResultController.h"
#include "story/StageRules.h"

namespace story {

using script::TextID;
using enum script::ResultStatus;

namespace {
constexpr int SHORT_DELAY_FRAMES = 2;
/// Long enough to take in the last picture.
constexpr int LONG_DELAY_FRAMES = 73;
} // namespace

void ResultStarter::startResult(ResultStatus kind) {
    narrator_.applyCharaEffects();
    begin(kind);
}

void ResultStarter::begin(ResultStatus kind) {
    const Stagecraft& stage = narrator_.stage;
    frame::Services& services = narrator_.services;
    const bool lost = kind == MISS || kind == DRAW;
    const bool replayEnds = narrator_.isAlbumMode() && kind != NEXT_STAGE2;

    resultStatus_ = kind;
    // Kept as a copy, because StoryManager::perform() steps the cursor on while the countdown
    // still runs.
    endTalkArray_ = narrator_.cursor.row();
    showing_ = replayEnds || (kind != NEXT_STAGE2 && kind != NOT_CLEAR);
    // In ordinary play a clear waits 2 frames and a miss 73; in a replay the clear waits 73 as
    // well.
    delayedCall_.start(lost || replayEnds ? LONG_DELAY_FRAMES : SHORT_DELAY_FRAMES,
                       [this] { showResultPop(); });

    stage.noTouchView.setVisible(true);
    if (replayEnds && !lost)
        stage.backButton.setVisible(false);
    if (services.adManager.sinsaCheck()) {
        services.ad_rectan_540._reload_sec_over();
        services.ad_rectan_450._reload_sec_over();
    }
    if (kind != NEXT_STAGE2)
        stage.vsUICon.startOpenHeadFoot();
    if (lost)
        services.soundMaster.playSE("finishGong");
    stage.textLogCon.startClosePop();
    narrator_.setRollBackVisible(false);
}

void ResultStarter::showResultPop() {
    const Stagecraft& stage = narrator_.stage;
    stage.noTouchView.setVisible(false);
    // Tested before album mode, since a replay too has to talk on into its next round.
    if (resultStatus_ == NEXT_STAGE2) {
        narrator_.status = StoryStatus::NEXT_PROLOG;
        stage.talkTextManager.setVisibleTalkMC(true);
        narrator_.runRow();
    } else if (narrator_.isAlbumMode()) {
        stage.replayCon.startShowPop(narrator_.stageID, *narrator_.cursor.albumNo);
    } else if (resultStatus_ == MISS || resultStatus_ == DRAW) {
        startResultFlow();
    } else if (resultStatus_ != NOT_CLEAR) {
        playBand();
    }
}

void ResultStarter::playBand() {
    ClearAnimeController& bands = narrator_.stage.clearAnimeCon;
    if (resultStatus_ == NORMAL)
        bands.setNormalClearAnime();
    else if (resultStatus_ == RELEASE)
        bands.setReleaseAnime();
    else
        bands.setClearAnime();

    narrator_.stage.noTouchView.setVisible(true);
    const auto finish = [this] {
        narrator_.stage.noTouchView.setVisible(false);
        startResultFlow();
    };
    if (narrator_.stageID == LAST_STAGE)
        bands.lastStartPlayAnime(finish, LAST_STAGE, endTalkArray_[TextID::ATTR].toInt());
    else
        bands.startPlayAnime(finish, narrator_.stageID);
}

void ResultStarter::startResultFlow() {
    narrator_.stage.resultCon.startStageNameAnime(resultStatus_, endTalkArray_, narrator_.stageID);
}

void ResultStarter::startNextStage() {
    // Stored now, as the cursor has left this row by the time the round starts.
    vsStartText_ = narrator_.cursor[TextID::ATTR].text();
    roundPending_ = true;
    if (!narrator_.isAlbumMode())
        narrator_.services.myFileManager.setEndstatus(narrator_.stageID,
                                                      narrator_.cursor[TextID::ATTR2].toInt());
    startResult(NEXT_STAGE2);
}

void ResultStarter::startNextRound() {
    roundPending_ = false;
    platform::callCopy(nextRoundFunc, vsStartText_, resultStatus_);
}

// A stuck replay with a round pending skips ahead to it. Otherwise NOT_CLEAR leads to the replay
// pop-up, as begin() takes that kind for an end in album mode.
void ResultStarter::leaveDeadEnd() {
    if (roundPending_)
        startNextRound();
    else
        begin(NOT_CLEAR);
}

void ResultStarter::cancel() {
    // holdsStory() looks at both the countdown and the flag, so both must go before rows can run.
    delayedCall_.cancel();
    showing_ = false;
    narrator_.stage.clearAnimeCon.cancel();
}

} // namespace story
