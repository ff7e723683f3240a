#pragma once

#include "adverts/VideoNetwork.h"
#include "adverts/VideoOrder.h"
#include "adverts/VideoRewardID.h"

#include <memory>

namespace adverts {

class AdManager;

/// Plays full-screen video adverts through the first of four networks that has one ready, keeps the app
/// suspended meanwhile, and tells the caller whether the video counts as viewed. Until the server has
/// configured a network, every request answers false.
class VideoRewardsPlus {
public:
    using ViewedCallback = std::function<void(bool viewed)>;

    explicit VideoRewardsPlus(AdManager& adManager);
    VideoRewardsPlus(const VideoRewardsPlus&) = delete;
    VideoRewardsPlus& operator=(const VideoRewardsPlus&) = delete;
    ~VideoRewardsPlus();

    /// Starts the download of the networks' keys.
    void create();

    /// True if a video has started. The callback then runs at most once.
    bool playAd(ViewedCallback onAdViewed) { return _play(VideoMode::Reward, std::move(onAdViewed)); }
    bool playAd_Inter(ViewedCallback onAdViewed) {
        return _play(VideoMode::Interstitial, std::move(onAdViewed));
    }

    bool isVideoPlaying() const { return isVideoPlaying_; }
    bool inPlayingVideo() const { return isVideoPlaying_; }
    /// True from the end of a play until the next one starts.
    bool isVideoFinished() const { return isVideoFinished_; }
    bool isAdAvailable() const { return isAvailable(VideoMode::Reward); }
    bool isAdAvailable_Inter() const { return isAvailable(VideoMode::Interstitial); }

    /// Hooks for Vungle's reports.
    void addEventListenerPlayable(platform::Callback hook) { reports_.playable = std::move(hook); }
    void addEventListenerStarted(platform::Callback hook) { reports_.started = std::move(hook); }
    /// Drops both hooks and the callback of the play in progress.
    void removeAllEventListener();
    /// Stops listening for the end of videos, for an app that is about to quit.
    void _all_event_cancel();

    // Each starts its network, unless it has started already or is given no key.
    void createVungle(const NetworkConfig& config) { createNetwork(Network::Vungle, config); }
    void createMaio(const NetworkConfig& config) { createNetwork(Network::Maio, config); }
    void createNend(const NetworkConfig& config) { createNetwork(Network::Nend, config); }
    void createAdmob(const NetworkConfig& config) { createNetwork(Network::Admob, config); }

    /// While set, no video plays.
    bool isTestMode = false;
    /// Null until `create`. The resume calls its `_fukki`.
    std::unique_ptr<VideoRewardID> videoNG;

private:
    void createNetwork(Network id, const NetworkConfig& config);
    bool _play(VideoMode mode, ViewedCallback onAdViewed);
    static bool isReady(const VideoNetwork* network, VideoMode mode);
    bool isAvailable(VideoMode mode) const;
    void giveUp();
    void onAdFinished();
    VideoOrder& order(VideoMode mode) { return mode == VideoMode::Reward ? rewardOrder_ : interstitialOrder_; }

    AdManager& adManager_;
    VideoOrder rewardOrder_;
    VideoOrder interstitialOrder_;
    VideoReports reports_;
    std::array<std::unique_ptr<VideoNetwork>, VIDEO_LENGTH> networks_;
    platform::Once<bool> onAdViewedFunction_;
    const VideoNetwork* lastShown_ = nullptr;
    bool isVideoPlaying_ = false;
    bool isVideoFinished_ = false;
    platform::Connection deadline_;
};

} // namespace adverts
