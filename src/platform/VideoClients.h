#pragma once

#include "platform/Signal.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

/// What any call to a video network's client may throw. Their reports come between frames.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VungleClient {
public:
    /// The question put to a viewer who tries to stop an incentivized video early.
    struct StopDialog {
        std::string title, body, stop, keepWatching;
    };
    struct Options {
        bool autoRotate = false;
        StopDialog stopDialog;
    };
    struct PlayOptions {
        bool incentivized = false;
        bool backButtonAtOnce = false;
    };

    virtual ~VungleClient() = default;

    virtual void setOptions(const Options& options) = 0;
    virtual bool isAdAvailable() const = 0;
    virtual void playAd(const PlayOptions& options) = 0;

    Signal<> playable;
    Signal<> started;
    Signal<double, double> viewed; ///< The time watched, and the video's length.
    Signal<bool> finished;         ///< Whether the call to action was clicked.
};

class MaioClient {
public:
    virtual ~MaioClient() = default;

    virtual bool canShow(const std::string& zone) const = 0;
    virtual void show(const std::string& zone) = 0;

    Signal<bool> finished; ///< Whether the video was skipped.
    Signal<> clicked;
    Signal<> closed;
};

/// nend has one object for each zone.
class NendVideo {
public:
    virtual ~NendVideo() = default;

    virtual void load() = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;

    Signal<> completed;
    Signal<> closed;
};

class AdmobClient {
public:
    enum class Format { Rewarded, Interstitial };

    virtual ~AdmobClient() = default;

    virtual void load(Format format, const std::string& adUnit) = 0;
    virtual bool isReady(Format format) const = 0;
    virtual void show(Format format) = 0;

    Signal<> rewarded;
    Signal<> rewardedVideoClosed;
    Signal<> screenDismissed;
};

/// Starts the networks' clients with the keys that the server gave.
class VideoClients {
public:
    virtual ~VideoClients() = default;

    virtual std::unique_ptr<VungleClient> startVungle(const std::array<std::string, 2>& keys) = 0;
    virtual std::unique_ptr<MaioClient> startMaio(const std::string& key) = 0;
    virtual std::unique_ptr<NendVideo> makeNendVideo(const std::string& zone, const std::string& key) = 0;
    virtual std::unique_ptr<AdmobClient> startAdmob(const std::string& key) = 0;
};

} // namespace platform
