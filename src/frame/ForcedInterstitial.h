#pragma once

#include "frame/Services.h"

namespace frame {

/// Makes an interstitial due at every third switch after a result, but spares a player who has not yet cleared
/// two of the first three stages, and never comes sooner than 35 seconds after the last.
class ForcedInterstitial {
public:
    static constexpr int INTER_AD_VIS_CLEAR_CNT = 2;
    static constexpr int INTER_PLAY_MOVIE_CNT = 3;
    static constexpr double INTER_PLAY_MOVIE_SEC = 35'000; ///< In milliseconds.
    /// The limit of the switch's own count and time rules: so high that only this class reaches it.
    static constexpr int OUT_OF_REACH = 99'999;

    explicit ForcedInterstitial(Services& services) : services_(services) {}

    void toSceneVideoVisChecker(SceneId id);
    /// A switch has started an interstitial.
    void interMovieReset();

private:
    /// Once the player has made progress, it counts for the rest of the run, even if the save goes back.
    bool hasProgress();

    Services& services_;
    int stageClearCnt_ = 0;
    int interCnt_ = 0;
    double interBackMillis_ = 0;
};

} // namespace frame
