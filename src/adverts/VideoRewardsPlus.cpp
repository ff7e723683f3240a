/*
 * Plays one video at a time from whichever network is ready, in the order drawn for the mode.
 * _play() records the network in lastShown_, starts a deadline and tells the manager. The
 * network's reports then bring the verdict to the caller's callback and the end to onAdFinished(),
 * and the deadline does both if no end comes.
 */
#include "adverts/VideoRewardsPlus.h"

#include "adverts/AdManager.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace adverts {
namespace {

/// The app is suspended while a video plays, so a network that never reports the end would lock the player out.
constexpr double LONGEST_VIDEO_MILLIS = 120'000;

/// A text that is no number counts as 0.
int readShare(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // Only spaces may follow the number: "30 " gives 30 but "30%" gives 0. "-5" becomes -1, which
    // bars the network, while 0 leaves it as a fallback.
    if (std::isnan(number) || text.find_first_not_of(' ', end - text.c_str()) != std::string::npos)
        return 0;
    return static_cast<int>(std::clamp(number, -1.0, 100.0));
}

} // namespace

VideoRewardsPlus::VideoRewardsPlus(AdManager& adManager)
    : adManager_(adManager), rewardOrder_(adManager.context().platform.random()),
      interstitialOrder_(adManager.context().platform.random()) {
    // A late report of an earlier network must not end the video of another.
    reports_.judged = [this](const VideoNetwork& from, bool viewed) {
        if (&from == lastShown_)
            onAdViewedFunction_(viewed);
    };
    reports_.ended = [this](const VideoNetwork& from) {
        if (&from == lastShown_)
            onAdFinished();
    };
}

VideoRewardsPlus::~VideoRewardsPlus() = default;

void VideoRewardsPlus::create() {
    videoNG = std::make_unique<VideoRewardID>(*this, adManager_.context());
}

void VideoRewardsPlus::removeAllEventListener() {
    onAdViewedFunction_.reset();
    reports_.playable = nullptr;
    reports_.started = nullptr;
}

void VideoRewardsPlus::_all_event_cancel() {
    deadline_.reset();
    for (const auto& network : networks_)
        if (network)
            network->dropEndListeners();
}

void VideoRewardsPlus::createNetwork(Network id, const NetworkConfig& config) {
    auto& network = networks_[static_cast<std::size_t>(id)];
    // A network already running keeps its client and its shares if the configuration arrives
    // again.
    if (network || config.key().empty())
        return;
    // A mode without a key keeps its first share of -1, so its order leaves this network out.
    for (const VideoMode mode : {VideoMode::Reward, VideoMode::Interstitial})
        if (!config.of(mode).key.empty())
            order(mode).setShare(id, readShare(config.of(mode).per));
    try {
        network =
            VideoNetwork::start(id, config, adManager_.context().platform.native().videoClients(), reports_);
    } catch (const platform::VideoError&) {
        // It keeps its shares, and is passed over whenever it is drawn.
    }
}

bool VideoRewardsPlus::_play(VideoMode mode, ViewedCallback onAdViewed) {
    // This comes before randGet(), so a refused call spends no draw.
    if (isVideoPlaying_ || isTestMode)
        return false;
    for (const Network id : order(mode).randGet()) {
        VideoNetwork* network = networks_[static_cast<std::size_t>(id)].get();
        if (!isReady(network, mode))
            continue;
        try {
            network->show(mode);
        } catch (const platform::VideoError&) {
            // The callback has not been moved yet, so the next network in the order can still take
            // it.
            continue;
        }
        lastShown_ = network;
        onAdViewedFunction_ = std::move(onAdViewed);
        isVideoPlaying_ = true;
        isVideoFinished_ = false;
        deadline_ = adManager_.context().platform.loop().after(LONGEST_VIDEO_MILLIS, [this] { giveUp(); });
        // The state is complete before the manager hears of the video.
        adManager_._videoStart();
        return true;
    }
    return false;
}

bool VideoRewardsPlus::isReady(const VideoNetwork* network, VideoMode mode) {
    // A client that throws when asked counts as not ready, so the search goes on to the next.
    try {
        return network && network->isReady(mode);
    } catch (const platform::VideoError&) {
        return false;
    }
}

bool VideoRewardsPlus::isAvailable(VideoMode mode) const {
    return !isTestMode &&
           std::ranges::any_of(networks_, [mode](const auto& network) { return isReady(network.get(), mode); });
}

void VideoRewardsPlus::giveUp() {
    // With no network recorded, late reports from this one are ignored, and the caller cannot get
    // a second verdict.
    lastShown_ = nullptr;
    onAdViewedFunction_(false);
    onAdFinished();
}

void VideoRewardsPlus::onAdFinished() {
    // Otherwise the old deadline could cut short a later video.
    deadline_.reset();
    isVideoFinished_ = true;
    isVideoPlaying_ = false;
    // The flags are down by now, so a _play() made from this call is not refused as overlapping.
    adManager_._videoEnd();
}

} // namespace adverts
