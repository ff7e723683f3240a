/*
 * Four video clients with different events are turned into the same two reports, a verdict on the
 * viewing and the end of the video. show() notes the mode, clears the flag and calls the network's
 * showVideo(). Maio, Nend and Admob gather the verdict in viewed_ and send it from close(), while
 * Vungle judges by the time watched and reports by itself. Connections that can end a video are
 * kept in endListeners_, apart from the rest, so that the owner can drop them alone.
 */
#include "adverts/VideoNetwork.h"

#include "platform/VideoClients.h"

namespace adverts {
namespace {

using platform::VideoClients;

constexpr VideoMode MODES[] = {VideoMode::Reward, VideoMode::Interstitial};

namespace DialogText {
constexpr char titleText[] = "動画を停止しますか？";
constexpr char bodyText[] = "動画を最後まで見ずに停止すると、報酬がもらえないことがあります。よろしいですか？";
constexpr char cancelText[] = "停止する";
constexpr char continueText[] = "視聴を続ける";
} // namespace DialogText

/// Reports the time watched apart from the end, in either order, and sometimes not at all.
class Vungle final : public VideoNetwork {
public:
    Vungle(const NetworkConfig& config, VideoClients& clients, const VideoReports& reports)
        : VideoNetwork(config, reports), client_(clients.startVungle({config.key(), config.key()})) {
        using namespace DialogText;
        client_->setOptions(
            {.autoRotate = true, .stopDialog = {titleText, bodyText, cancelText, continueText}});
        listeners_.push_back(client_->playable.connect([this] { platform::callCopy(reports_.playable); }));
        listeners_.push_back(client_->started.connect([this] { platform::callCopy(reports_.started); }));
        // This is no end listener, so a verdict can still come after dropEndListeners().
        listeners_.push_back(client_->viewed.connect(
            [this](double watched, double length) { checkViewedComplete(watched, length); }));
        endListeners_.push_back(client_->finished.connect([this](bool clicked) { finish(clicked); }));
    }

    bool isReady(VideoMode) const override { return client_->isAdAvailable(); }

private:
    static constexpr double VIEWED_SHARE = 0.8;

    void showVideo() override {
        isComplete_ = false;
        client_->playAd({.incentivized = true, .backButtonAtOnce = false});
    }

    void checkViewedComplete(double watched, double length) {
        // Once a video counts as complete, later times cannot take that back. Until then each
        // report sends a verdict, so a false one may be followed by a true one.
        if (isComplete_)
            return;
        // Of 30 seconds, 25 give 0.83 and count, while 24 give exactly 0.8 and do not. With a
        // length of 0 there is no share to work out, so any time above 0 is enough.
        isComplete_ = length == 0 ? watched > 0 : watched / length > VIEWED_SHARE;
        reports_.judged(*this, isComplete_);
    }

    void finish(bool clicked) {
        // A click stands in for a full viewing of a reward video. Setting isComplete_ here also
        // keeps a time reported later from sending a second verdict. If the video was already
        // complete, the click adds nothing.
        if (clicked && !std::exchange(isComplete_, true))
            reports_.judged(*this, mode_ == VideoMode::Reward);
        reports_.ended(*this);
    }

    std::unique_ptr<platform::VungleClient> client_;
    bool isComplete_ = false;
};

/// Of a finish and a click, the later one decides.
class Maio final : public VideoNetwork {
public:
    Maio(const NetworkConfig& config, VideoClients& clients, const VideoReports& reports)
        : VideoNetwork(config, reports), client_(clients.startMaio(config.key())) {}

    bool isReady(VideoMode mode) const override { return client_->canShow(config_.of(mode).zone); }

private:
    void showVideo() override {
        // The listeners are connected anew for each video, so the old ones must go first, or one
        // event would be handled twice.
        endListeners_.clear();
        endListeners_.push_back(client_->finished.connect([this](bool skipped) { setViewed(!skipped); }));
        endListeners_.push_back(client_->clicked.connect([this] { setViewed(true); }));
        endListeners_.push_back(client_->closed.connect([this] { close(); }));
        client_->show(config_.of(mode_).zone);
    }

    std::unique_ptr<platform::MaioClient> client_;
};

/// Has a video object for each mode, and each works without the other.
class Nend final : public VideoNetwork {
public:
    Nend(const NetworkConfig& config, VideoClients& clients, const VideoReports& reports)
        : VideoNetwork(config, reports) {
        for (const VideoMode mode : MODES) {
            // The empty slot makes isReady() answer false for this mode.
            if (config.of(mode).key.empty())
                continue;
            try {
                videos_[index(mode)] = makeVideo(clients, config.of(mode));
            } catch (const platform::VideoError&) {
                // This mode stays without videos.
            }
        }
    }

    bool isReady(VideoMode mode) const override {
        return videos_[index(mode)] && videos_[index(mode)]->isReady();
    }

private:
    static std::size_t index(VideoMode mode) { return static_cast<std::size_t>(mode); }

    std::unique_ptr<platform::NendVideo> makeVideo(VideoClients& clients, const NetworkConfig::Mode& config) {
        auto made = clients.makeNendVideo(config.zone, config.key);
        // Loading comes before the connections, so if it throws, the video is destroyed with no
        // listener holding its pointer.
        made->load();
        listeners_.push_back(made->completed.connect([this] { setViewed(true); }));
        endListeners_.push_back(
            made->closed.connect([this, video = made.get()] { close([video] { video->load(); }); }));
        return made;
    }

    void showVideo() override { videos_[index(mode_)]->show(); }

    std::array<std::unique_ptr<platform::NendVideo>, 2> videos_;
};

/// Holds one video ready for each mode, and has to be asked for the next.
class Admob final : public VideoNetwork {
public:
    Admob(const NetworkConfig& config, VideoClients& clients, const VideoReports& reports)
        : VideoNetwork(config, reports), client_(clients.startAdmob(config.key())) {
        // mode_ is read when the video closes, not when this is made, so one handler serves both
        // formats and reloads the one just shown.
        const auto onClose = [this] { close([this] { load(mode_); }); };
        listeners_.push_back(client_->rewarded.connect([this] { setViewed(true); }));
        endListeners_.push_back(client_->rewardedVideoClosed.connect(onClose));
        endListeners_.push_back(client_->screenDismissed.connect(onClose));
        // An error thrown by a load leaves the constructor, so start() then gives no network at
        // all, unlike Nend, which loses one mode.
        for (const VideoMode mode : MODES)
            if (!config.of(mode).zone.empty())
                load(mode);
    }

    bool isReady(VideoMode mode) const override { return client_->isReady(format(mode)); }

private:
    using Format = platform::AdmobClient::Format;

    static Format format(VideoMode mode) {
        return mode == VideoMode::Reward ? Format::Rewarded : Format::Interstitial;
    }

    void load(VideoMode mode) { client_->load(format(mode), config_.of(mode).zone); }
    void showVideo() override { client_->show(format(mode_)); }

    std::unique_ptr<platform::AdmobClient> client_;
};

/// A zone counts only together with its key.
NetworkConfig withoutKeylessModes(NetworkConfig config) {
    // The client may be started with the other mode's key. Without this, a reward zone lacking its
    // key would be used under the interstitial key.
    for (NetworkConfig::Mode* mode : {&config.reward, &config.interstitial})
        if (mode->key.empty())
            *mode = {};
    return config;
}

} // namespace

std::unique_ptr<VideoNetwork> VideoNetwork::start(Network id, const NetworkConfig& config,
                                                  VideoClients& clients, const VideoReports& reports) {
    const NetworkConfig usable = withoutKeylessModes(config);
    switch (id) {
    case Network::Vungle:
        return std::make_unique<Vungle>(usable, clients, reports);
    case Network::Maio:
        return std::make_unique<Maio>(usable, clients, reports);
    case Network::Nend:
        return std::make_unique<Nend>(usable, clients, reports);
    case Network::Admob:
        return std::make_unique<Admob>(usable, clients, reports);
    }
    return nullptr;
}

// The configuration is a copy, but the reports stay a reference, so a callback that the owner
// clears later is no longer called from here.
VideoNetwork::VideoNetwork(NetworkConfig config, const VideoReports& reports)
    : config_(std::move(config)), reports_(reports) {}

void VideoNetwork::show(VideoMode mode) {
    // Both must be set before showVideo(), which reads mode_ to pick the video.
    mode_ = mode;
    viewed_ = false;
    showVideo();
}

void VideoNetwork::close(const platform::Callback& loadNext) {
    // The flag is cleared as it is read, so one viewing cannot be reported twice as viewed. The
    // verdict goes out before the load, which may throw, and the end comes last.
    reports_.judged(*this, std::exchange(viewed_, false));
    try {
        platform::callCopy(loadNext);
    } catch (const platform::VideoError&) {
        // The app must resume even if there will be no next video.
    }
    reports_.ended(*this);
}

} // namespace adverts
