/*
 * Plays each network's advert as a `VideoCard` and emits that network's closing reports from the
 * callback that the card runs when its countdown ends. All four clients are made through `start`,
 * which checks the key first. They differ in when they call an advert ready: at once, for a named
 * zone, or after a load that the next show uses up.
 */
#include "platform/desktop/StandInVideoClients.h"

#include "platform/desktop/VideoCard.h"

#include <set>

namespace platform {
namespace {

class Vungle final : public VungleClient {
public:
    // `playable` waits for the loop's next turn, because nobody can be listening while the
    // constructor still runs.
    explicit Vungle(Platform& platform)
        : loop_(platform.loop()), card_(platform, "Vungle"),
          report_(loop_.after(0, [this] { playable.emit(); })) {}

    void setOptions(const Options&) override {}
    bool isAdAvailable() const override { return true; }

    void playAd(const PlayOptions&) override {
        // Both figures of `viewed` are the card's full length, 4 and 4, as for a video seen to its
        // end.
        card_.play([this] {
            viewed.emit(VideoCard::SECONDS, VideoCard::SECONDS);
            finished.emit(false);
        });
        // Delayed through the loop, so `started` reaches the caller after `playAd` has returned.
        report_ = loop_.after(0, [this] { started.emit(); });
    }

private:
    Loop& loop_;
    VideoCard card_;
    Connection report_;
};

class Maio final : public MaioClient {
public:
    explicit Maio(Platform& platform) : card_(platform, "maio") {}

    // Nothing has to be loaded; a zone only needs a name.
    bool canShow(const std::string& zone) const override { return !zone.empty(); }

    void show(const std::string&) override {
        card_.play([this] {
            finished.emit(false);
            closed.emit();
        });
    }

private:
    VideoCard card_;
};

class Nend final : public NendVideo {
public:
    explicit Nend(Platform& platform) : card_(platform, "nend") {}

    void load() override { loaded_ = true; }
    bool isReady() const override { return loaded_; }

    void show() override {
        // Cleared before the card plays, so a `load` made by a listener of the reports below stays
        // in force for the next show.
        loaded_ = false;
        card_.play([this] {
            completed.emit();
            closed.emit();
        });
    }

private:
    VideoCard card_;
    bool loaded_ = false;
};

class Admob final : public AdmobClient {
public:
    explicit Admob(Platform& platform) : card_(platform, "AdMob") {}

    // Loading is immediate and kept per format. Loading one format twice still allows only one
    // show.
    void load(Format format, const std::string&) override { loaded_.insert(format); }
    bool isReady(Format format) const override { return loaded_.contains(format); }

    void show(Format format) override {
        loaded_.erase(format);
        card_.play([this, format] {
            // An interstitial earns no reward and ends with a single report. Other formats report
            // the reward first and the closing after it.
            if (format == Format::Interstitial)
                return screenDismissed.emit();
            rewarded.emit();
            rewardedVideoClosed.emit();
        });
    }

private:
    VideoCard card_;
    std::set<Format> loaded_;
};

// Throws before a client exists, so a refused key leaves no card or timer behind.
template <class Client>
std::unique_ptr<Client> start(Platform& platform, const std::string& key) {
    if (key.empty())
        throw VideoError("a video client needs a key");
    return std::make_unique<Client>(platform);
}

} // namespace

// Only the first of the two keys is checked; the second may be empty.
std::unique_ptr<VungleClient> StandInVideoClients::startVungle(const std::array<std::string, 2>& keys) {
    return start<Vungle>(platform_, keys[0]);
}

std::unique_ptr<MaioClient> StandInVideoClients::startMaio(const std::string& key) {
    return start<Maio>(platform_, key);
}

// The zone is ignored, so an empty one is accepted.
std::unique_ptr<NendVideo> StandInVideoClients::makeNendVideo(const std::string&, const std::string& key) {
    return start<Nend>(platform_, key);
}

std::unique_ptr<AdmobClient> StandInVideoClients::startAdmob(const std::string& key) {
    return start<Admob>(platform_, key);
}

} // namespace platform
