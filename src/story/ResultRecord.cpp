/*
 * Turns a finished run into save data. recordResult() marks the ending first and then goes by the
 * kind of result; clears and normal clears also pass through openNextStage(), which unlocks what
 * follows. updateHiddenStory() reads nothing but the ending marks.
 */
#include "story/ResultRecord.h"

#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "story/StageRules.h"

namespace story {

using save::StageStatus;
using script::Pro;
using script::ResultStatus;

namespace {

void openNextStage(const Result& result, bool isNewEnd, save::MyFileManager& progress, save::MySqlLite& so) {
    const int target = Pro::STAGE_RELEASE.at(result.stageNo);
    if (!Pro::nonSpecialStageCheck(target) ||
        (result.stageNo == BEACH_STAGE && result.kind != ResultStatus::CLEAR))
        return;
    // The clear's own write takes this one along.
    if (result.stageNo == REVIEW_STAGE && so.getInt("review") == 0)
        so.data["review"] = 1;
    if (target == 0)
        return;
    // Asked before the status is written below, as the stage would no longer read NOT_ENTER
    // afterwards.
    if (isNewEnd && progress.getStagesStatus(target) == StageStatus::NOT_ENTER)
        progress.setNeedNewStageAnime(target);
    progress.setStagesStatus(target, StageStatus::YET_ENTER);
}

} // namespace

bool recordResult(const Result& result, save::MyFileManager& progress, save::MySqlLite& so) {
    // Must be read before the ending is marked, or no ending would ever count as new.
    const bool isNewEnd = !progress.getEndStatus(result.stageNo, result.endNo);
    if (isNewEnd)
        progress.setEndstatus(result.stageNo, result.endNo);

    switch (result.kind) {
    case ResultStatus::CLEAR:
        openNextStage(result, isNewEnd, progress, so);
        progress.setStagesStatus(result.stageNo, StageStatus::CLEAR);
        break;
    case ResultStatus::NORMAL:
        openNextStage(result, isNewEnd, progress, so);
        progress.setNormalClears(result.stageNo, true);
        break;
    case ResultStatus::RELEASE:
        if (progress.getStagesStatus(result.secretStage) == StageStatus::NOT_ENTER)
            progress.setNeedNewReleaseAnime(result.secretStage);
        progress.setSecretClears(result.stageNo, true);
        break;
    default:
        break;
    }
    return isNewEnd;
}

void updateHiddenStory(save::MyFileManager& progress) {
    // Checks endings 1 to 9. The first one unseen leaves the flag as it was.
    for (int endNo = 1; endNo < HIDDEN_ENDING; ++endNo)
        if (!progress.getEndStatus(CHAT_STAGE, endNo))
            return;
    progress.setHiddenStageFlg(!progress.getEndStatus(CHAT_STAGE, HIDDEN_ENDING));
}

} // namespace story
