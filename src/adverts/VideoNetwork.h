#pragma once

#include "adverts/VideoOrder.h"
#include "platform/Callback.h"
#include "platform/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class VideoClients;
}

namespace adverts {

enum class VideoMode { Reward, Interstitial };

/// What the server says about one network, as it wrote it.
struct NetworkConfig {
    struct Mode {
        std::string key, zone, per;
    };
    Mode reward, interstitial;

    const Mode& of(VideoMode mode) const { return mode == VideoMode::Reward ? reward : interstitial; }
    /// The key that starts a client which serves both modes.
    const std::string& key() const { return reward.key.empty() ? interstitial.key : reward.key; }
};

class VideoNetwork;

/// What every network's own reports come down to.
struct VideoReports {
    std::function<void(const VideoNetwork& from, bool viewed)> judged;
    std::function<void(const VideoNetwork& from)> ended;
    platform::Callback playable;
    platform::Callback started;
};

/// One video network behind the calls that all four share. Each has its own idea of when a video was viewed.
/// Any call may throw the client's `platform::VideoError`.
class VideoNetwork {
public:
    /// Starts the network's client. `reports` must outlive the network.
    static std::unique_ptr<VideoNetwork> start(Network id, const NetworkConfig& config,
                                               platform::VideoClients& clients, const VideoReports& reports);
    virtual ~VideoNetwork() = default;

    virtual bool isReady(VideoMode mode) const = 0;
    void show(VideoMode mode);
    void dropEndListeners() { endListeners_.clear(); }

protected:
    VideoNetwork(NetworkConfig config, const VideoReports& reports);

    virtual void showVideo() = 0;
    /// Only a reward video can count as viewed by a network's flag.
    void setViewed(bool viewed) { viewed_ = viewed && mode_ == VideoMode::Reward; }
    /// Reports the verdict, has the client fetch its next video, and reports the end.
    void close(const platform::Callback& loadNext = {});

    const NetworkConfig config_;
    const VideoReports& reports_;
    VideoMode mode_ = VideoMode::Reward; ///< Of the video that shows, or showed last.
    bool viewed_ = false;
    std::vector<platform::Connection> listeners_;
    std::vector<platform::Connection> endListeners_;
};

} // namespace adverts
