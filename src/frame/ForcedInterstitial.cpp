/*
 * Counts scene switches once the player has made progress and, when count and time allow, raises
 * the advert manager's switch count to OUT_OF_REACH just before switching.
 */
#include "frame/ForcedInterstitial.h"

#include "adverts/AdManager.h"
#include "frame/SceneController.h"
#include "platform/Platform.h"
#include "save/MyFileManager.h"

namespace frame {

void ForcedInterstitial::toSceneVideoVisChecker(SceneId id) {
    // The order matters: without progress the count does not rise. Nothing is reset here, so later
    // switches qualify too until interMovieReset is called.
    if (hasProgress() && ++interCnt_ >= INTER_PLAY_MOVIE_CNT &&
        services_.platform.clock().millis() - interBackMillis_ >= INTER_PLAY_MOVIE_SEC)
        services_.adManager.kirikaeCntNow = OUT_OF_REACH;
    services_.sceneController.toScene(id);
}

void ForcedInterstitial::interMovieReset() {
    interCnt_ = 0;
    interBackMillis_ = services_.platform.clock().millis();
}

bool ForcedInterstitial::hasProgress() {
    if (stageClearCnt_ < INTER_AD_VIS_CLEAR_CNT) {
        save::MyFileManager& progress = services_.myFileManager;
        stageClearCnt_ = 0;
        for (int stageNo = 1; stageNo <= INTER_AD_VIS_CLEAR_CNT + 1; ++stageNo)
            stageClearCnt_ += progress.getStagesStatus(stageNo) == save::StageStatus::CLEAR ||
                              progress.getNormalClears(stageNo);
    }
    return stageClearCnt_ >= INTER_AD_VIS_CLEAR_CNT;
}

} // namespace frame
