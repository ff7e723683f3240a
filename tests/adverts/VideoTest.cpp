/*
 * Checks how video adverts are configured, put in order and played. The rig serves an answer with
 * keys, zones and shares, from which the networks' clients are started; play() then tries the
 * networks and a verdict, viewed or not, comes back through a callback. Puppets, where a test
 * installs them, record the calls made to the clients and let the test emit their reports by hand.
 * The suspension flag is up while a video plays, so the tests also look for it coming down.
 */
#include "ManagerRig.h"

#include "adverts/VideoRewardsPlus.h"

#include <set>

namespace adverts {
namespace {

using platform::DeviceKind;

constexpr char CONFIG[] = "get_reword";

/// The orders of some requests, each as network numbers from 1.
std::multiset<std::string> ordersOf(std::array<int, 4> shares, int requests) {
    platform::Random random(7);
    VideoOrder order(random);
    for (int i = 0; i < 4; ++i)
        order.setShare(static_cast<Network>(i), shares[i]);
    std::multiset<std::string> orders;
    while (requests-- > 0) {
        std::string digits;
        // Network 0 becomes '1', so "2134" is the second network, then the first, third and
        // fourth.
        for (const Network network : order.randGet())
            digits += static_cast<char>('1' + static_cast<int>(network));
        orders.insert(digits);
    }
    return orders;
}

TEST(VideoOrder, EachNetworkComesFirstAsOftenAsItsShareSays) {
    // Each full five of share is one place in a round: 50, 30 and 20 make 10 + 6 + 4 = 20 places.
    // Twenty requests use up one round, so the counts are exact and not merely likely.
    const auto orders = ordersOf({50, 30, 20, 0}, 20);
    EXPECT_EQ(orders.count("1234"), 10u);
    EXPECT_EQ(orders.count("2134"), 6u);
    EXPECT_EQ(orders.count("3124"), 4u);
}

TEST(VideoOrder, TheRestFollowTheTopNetworkOrAreShuffled) {
    // A share of -1 leaves a network out, and one under 5 does not come first while another has 5
    // or more. Behind the first, the largest remaining share leads and the others keep their
    // numeric order: with 5, 1, 4, 4 the third network goes ahead of its equal, the fourth, which
    // gives 1324. Remaining shares that are all equal are shuffled, as with 2, 2, 2, 5.
    const std::pair<std::array<int, 4>, std::set<std::string>> cases[] = {
        {{7, 4, -1, 12}, {"142", "412"}}, {{5, 1, 4, 4}, {"1324"}},
        {{5, 0, 0, -1}, {"123", "132"}},  {{2, 2, 2, 5}, {"4123", "4132", "4213", "4231", "4312", "4321"}},
        {{3, 0, -1, 0}, {"24", "42"}},    {{-1, -1, -1, -1}, {""}},
    };
    for (const auto& [shares, expected] : cases) {
        const auto orders = ordersOf(shares, 200);
        EXPECT_EQ(std::set(orders.begin(), orders.end()), expected);
    }
}

/// Clients that report only what a test makes them report.
struct Puppets final : platform::VideoClients {
    struct Vungle final : platform::VungleClient {
        explicit Vungle(Puppets& all) : all(all) {}
        void setOptions(const Options&) override {}
        bool isAdAvailable() const override { return all.note("vungle ready"); }
        void playAd(const PlayOptions&) override { all.note("vungle show"); }
        Puppets& all;
    };
    struct Maio final : platform::MaioClient {
        explicit Maio(Puppets& all) : all(all) {}
        bool canShow(const std::string&) const override { return true; }
        void show(const std::string& zone) override { all.note("maio show " + zone); }
        Puppets& all;
    };
    struct Nend final : platform::NendVideo {
        explicit Nend(Puppets& all) : all(all) {}
        void load() override { all.note("nend load"); }
        bool isReady() const override { return true; }
        void show() override { all.note("nend show"); }
        Puppets& all;
    };
    struct Admob final : platform::AdmobClient {
        explicit Admob(Puppets& all) : all(all) {}
        void load(Format, const std::string& unit) override { all.note("admob load " + unit); }
        bool isReady(Format) const override { return true; }
        void show(Format) override { all.note("admob show"); }
        Puppets& all;
    };

    // A call that matches failingCall throws before it is recorded, so it never appears in calls.
    bool note(const std::string& call) {
        if (call == failingCall)
            throw platform::VideoError(call);
        calls.push_back(call);
        return true;
    }

    template <class Client>
    std::unique_ptr<Client> make(Client*& last, const std::string& call) {
        // Noted first, so a failing start throws before a client exists and leaves last untouched.
        // The caller owns the client; last only points at it, and a second client of the same kind
        // takes the pointer over.
        note(call);
        auto made = std::make_unique<Client>(*this);
        last = made.get();
        return made;
    }

    std::unique_ptr<platform::VungleClient> startVungle(const std::array<std::string, 2>& keys) override {
        return make(vungle, "vungle start " + keys[0] + keys[1]);
    }
    std::unique_ptr<platform::MaioClient> startMaio(const std::string& key) override {
        return make(maio, "maio start " + key);
    }
    std::unique_ptr<platform::NendVideo> makeNendVideo(const std::string& zone,
                                                       const std::string& key) override {
        return make(nend, "nend start " + zone + ' ' + key);
    }
    std::unique_ptr<platform::AdmobClient> startAdmob(const std::string& key) override {
        return make(admob, "admob start " + key);
    }

    std::vector<std::string> calls;
    std::string failingCall;
    Vungle* vungle = nullptr;
    Maio* maio = nullptr;
    Nend* nend = nullptr;
    Admob* admob = nullptr;
};

struct VideoRig : ManagerRig {
    using ManagerRig::ManagerRig;

    void configure(const std::string& answer) {
        answers[CONFIG] = WebResponse{200, answer};
        launch();
        videos.emplace(*manager).create();
        settle();
    }

    void configurePuppets(const std::string& answer) {
        // The puppets must be in place first, because the clients are started once the answer
        // arrives.
        platform.native().otherVideoClients = &puppets;
        configure(answer);
    }

    bool play(VideoMode mode = VideoMode::Reward) {
        const auto note = [this](bool viewed) { verdicts.push_back(viewed); };
        return mode == VideoMode::Reward ? videos->playAd(note) : videos->playAd_Inter(note);
    }

    // Declared before videos and so destroyed after it: the clients made for it hold references to
    // this object.
    Puppets puppets;
    std::optional<VideoRewardsPlus> videos;
    std::vector<bool> verdicts;
};

std::string keysOf(const std::string& network, VideoMode mode = VideoMode::Reward,
                   const std::string& share = "50") {
    const std::string ending = mode == VideoMode::Reward ? "_and=" : "_and_inter=";
    return network + "_key" + ending + "K&" + network + "_zone" + ending + "Z&" + network + "_per" + ending +
           share + '&';
}

TEST(Video, EachNetworkHasItsOwnIdeaOfViewed) {
    using enum VideoMode;
    struct Case {
        const char* network;
        VideoMode mode;
        void (*reports)(Puppets&);
        std::vector<bool> verdicts;
    };
    // For vungle, 8 of 10 is not enough and 8.1 is, so the mark lies above 80 percent. The first
    // report that settles the verdict wins: finished(true) before viewed(1, 10) counts as viewed
    // for a reward, the same report means not viewed for an interstitial, and finished(false)
    // settles nothing. For maio a click before the finish spoils the verdict, and one after it
    // does not.
    const Case cases[] = {
        {"vungle",
         Reward,
         [](Puppets& p) { p.vungle->viewed.emit(8, 10), p.vungle->finished.emit(true); },
         {false}},
        {"vungle",
         Interstitial,
         [](Puppets& p) { p.vungle->finished.emit(false), p.vungle->viewed.emit(8.1, 10); },
         {true}},
        {"vungle",
         Reward,
         [](Puppets& p) { p.vungle->finished.emit(true), p.vungle->viewed.emit(1, 10); },
         {true}},
        {"vungle", Interstitial, [](Puppets& p) { p.vungle->finished.emit(true); }, {false}},
        {"vungle", Reward, [](Puppets& p) { p.vungle->finished.emit(false); }, {}},
        {"maio",
         Reward,
         [](Puppets& p) { p.maio->clicked.emit(), p.maio->finished.emit(true), p.maio->closed.emit(); },
         {false}},
        {"maio",
         Reward,
         [](Puppets& p) { p.maio->finished.emit(true), p.maio->clicked.emit(), p.maio->closed.emit(); },
         {true}},
        {"nend", Reward, [](Puppets& p) { p.nend->closed.emit(); }, {false}},
        {"admob",
         Reward,
         [](Puppets& p) { p.admob->screenDismissed.emit(), p.admob->rewardedVideoClosed.emit(); },
         {false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        VideoRig rig;
        rig.configurePuppets(keysOf(test.network, test.mode));
        ASSERT_TRUE(rig.play(test.mode));
        EXPECT_FALSE(rig.play(test.mode));
        EXPECT_TRUE(rig.settings.chudanFlg);
        test.reports(rig.puppets);
        EXPECT_EQ(rig.verdicts, test.verdicts);
        EXPECT_FALSE(rig.videos->isVideoPlaying() || rig.settings.chudanFlg);
    }
}

TEST(Video, EveryStandInPlaysAgainAndAgainInBothModes) {
    for (const std::string network : {"vungle", "maio", "nend", "admob"}) {
        SCOPED_TRACE(network);
        VideoRig rig;
        // No puppets are set, so the platform's own clients play: a video is up at 2 seconds and
        // gone by 5. The second interstitial shows that a finished one leaves its client ready for
        // more, and only vungle reports interstitials as viewed.
        rig.configure(keysOf(network) + keysOf(network, VideoMode::Interstitial));
        for (const VideoMode mode : {VideoMode::Reward, VideoMode::Interstitial, VideoMode::Interstitial}) {
            ASSERT_TRUE(rig.play(mode));
            rig.driver.millis(2000);
            ASSERT_THAT(rig.shown(), SizeIs(1));
            EXPECT_TRUE(rig.shown()[0].contains(rig.stage.visibleArea()));
            rig.driver.millis(3000);
            EXPECT_THAT(rig.shown(), IsEmpty());
        }
        EXPECT_THAT(rig.verdicts, ElementsAre(true, network == "vungle", network == "vungle"));
    }
}

TEST(Video, AFailingClientIsPassedOver) {
    // The client fails at its start, at the readiness check or on showing. Each time play() has to
    // return false with the flag down, and a network added later must still be reached, even with
    // a share that is not a number.
    for (const char* call : {"vungle start KK", "vungle ready", "vungle show"}) {
        VideoRig rig;
        rig.puppets.failingCall = call;
        rig.configurePuppets(keysOf("vungle", VideoMode::Reward, "100"));
        EXPECT_FALSE(rig.play()) << call;
        EXPECT_FALSE(rig.videos->isVideoPlaying() || rig.settings.chudanFlg);

        rig.videos->createMaio({.reward = {"K", "Z", "no number"}});
        EXPECT_TRUE(rig.play()) << call;
        EXPECT_EQ(rig.puppets.calls.back(), "maio show Z");
    }
}

TEST(Video, NendsTwoVideosStartApart) {
    VideoRig rig;
    // This matches the interstitial's zone and key alone, so the reward video has to start
    // regardless.
    rig.puppets.failingCall = "nend start ZI KI";
    rig.configurePuppets("nend_key_and=K&nend_zone_and=Z&nend_per_and=50&nend_key_and_inter=KI"
                         "&nend_zone_and_inter=ZI&nend_per_and_inter=50");
    EXPECT_FALSE(rig.play(VideoMode::Interstitial));
    ASSERT_TRUE(rig.play());
    EXPECT_EQ(rig.puppets.calls.back(), "nend show");
}

TEST(Video, OneThatNeverEndsIsGivenUpAndCannotEndTheNext) {
    VideoRig rig;
    rig.configurePuppets(keysOf("nend") + keysOf("maio", VideoMode::Interstitial));
    ASSERT_TRUE(rig.play());
    // Completed but never closed, the video counts as running until 120 seconds are up, and the
    // verdict is then false despite the completion.
    rig.puppets.nend->completed.emit();
    rig.driver.millis(119'000);
    EXPECT_TRUE(rig.videos->isVideoPlaying());
    rig.driver.millis(1000);
    EXPECT_THAT(rig.verdicts, ElementsAre(false));
    EXPECT_FALSE(rig.settings.chudanFlg);

    ASSERT_TRUE(rig.play(VideoMode::Interstitial));
    // A late report from the video given up must not end the one now playing.
    rig.puppets.nend->closed.emit();
    EXPECT_TRUE(rig.videos->isVideoPlaying());

    rig.videos->_all_event_cancel();
    rig.puppets.maio->closed.emit();
    EXPECT_THAT(rig.verdicts, SizeIs(1));
}

TEST(VideoConfig, AnAbsurdShareCountsAsAHundred) {
    VideoRig rig;
    rig.configurePuppets(keysOf("maio", VideoMode::Reward, "1e300") + keysOf("nend", VideoMode::Reward, "9.9"));
    // 1e300 is cut to 100, which gives 100 / 5 = 20 places, and 9.9 gives one. The 21 plays use up
    // that round exactly, hence 20 for maio. Each video is closed so that the next may start.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(rig.play());
        (rig.puppets.calls.back() == "nend show" ? rig.puppets.nend->closed : rig.puppets.maio->closed).emit();
    }
    EXPECT_EQ(std::ranges::count(rig.puppets.calls, "maio show Z"), 20);
}

TEST(VideoConfig, EachDeviceReadsItsOwnNames) {
    // Android reads the names with _and, iOS those with _ios, and Windows none of these. Escapes
    // are decoded, a key of "undefined" counts as no key, and a zone without a key of its own
    // starts nothing.
    const std::pair<DeviceKind, std::vector<std::string>> cases[] = {
        {DeviceKind::Android, {"maio start a b"}},
        {DeviceKind::IOS, {"admob start I", "admob load U"}},
        {DeviceKind::Windows, {}},
    };
    for (const auto& [kind, calls] : cases) {
        VideoRig rig(kind);
        rig.configurePuppets(
            "maio_key_and_inter=a%20b&vungle_key_and=undefined&admob_key_ios=I&admob_zone_ios=U"
            "&admob_zone_ios_inter=keyless\r\n");
        EXPECT_EQ(rig.puppets.calls, calls);
    }
}

TEST(VideoConfig, GarbageIsFetchedAgain) {
    VideoRig rig;
    rig.configure("<html>maintenance</html>");
    EXPECT_FALSE(rig.play());
    rig.answers[CONFIG] = WebResponse{200, keysOf("maio")};
    // An answer without any known name is asked for again within the minute, although its status
    // is 200.
    rig.driver.millis(60'000);
    EXPECT_THAT(rig.requested(CONFIG), SizeIs(2));
    EXPECT_TRUE(rig.videos->isAdAvailable());
    EXPECT_FALSE(rig.videos->isAdAvailable_Inter());
}

} // namespace
} // namespace adverts
