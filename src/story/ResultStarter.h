#pragma once

#include "script/Rows.h"
#include "script/Status.h"
#include "toolkit/FrameCountdown.h"

#include <functional>
#include <string>

namespace story {

class Narrator;

/// The rows that end a stage or a round. After a pause it hands an ending to its band and to the result flow,
/// or in a replay to the replay pop-up; and it carries the talk on from one round to the next.
class ResultStarter {
public:
    using ResultStatus = script::ResultStatus;

    explicit ResultStarter(Narrator& narrator) : narrator_(narrator) {}

    void play_loop() { delayedCall_.tick(); }

    /// Ends the story with the current row.
    void startResult(ResultStatus kind);
    /// Runs a next-stage row: the rows after it lead up to the round that it names.
    void startNextStage();
    /// Asks the scene for that round.
    void startNextRound();
    /// Ends a replay that cannot go on from its row.
    void leaveDeadEnd();

    /// True while a result is on its way or on the screen. No row may run then.
    bool holdsStory() const { return showing_ || delayedCall_.running(); }
    /// Forgets a result that is on its way or on the screen, so that rows can run again.
    void cancel();

    ResultStatus resultStatus() const { return resultStatus_; }
    const std::string& vsStartText() const { return vsStartText_; }

    std::function<void(const std::string& startName, ResultStatus lastResult)> nextRoundFunc;

private:
    void begin(ResultStatus kind);
    void showResultPop();
    void playBand();
    void startResultFlow();

    Narrator& narrator_;
    ResultStatus resultStatus_ = ResultStatus::CLEAR;
    script::TalkRow endTalkArray_;
    std::string vsStartText_;
    toolkit::FrameCountdown delayedCall_;
    bool showing_ = false;
    bool roundPending_ = false;
};

} // namespace story
