/*
 * Plays the game against a loopback server and checks when an advert may hold a scene switch, step
 * in after idling or greet a resume. The fixture sets domain and device before a test calls
 * start(), so a test that needs others changes them before its own start(). Most checks go through
 * leaveResult(), which asks for stage select and sees whether the scene or an advert comes first.
 * Waiting is done with driver().millis().
 */
#include "adverts/AdManager.h"
#include "adverts/VideoRewardsPlus.h"
#include "frame/SceneController.h"
#include "save/MyFileManager.h"
#include "server/LoopbackServer.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using frame::SceneId;

constexpr SceneId SELECT = SceneId::StageSelectScene;
constexpr const char* CLOSE_OVERLAY = "InterAdMC.close_btn";

/// The game against a real server on loopback.
class Interstitials : public support::GameFixture {
protected:
    Interstitials() {
        settings.domain = server.host();
        options.device = platform::describeDevice(platform::DeviceKind::Android);
    }

    // An empty answer leaves no video to play, so the third result falls back to the overlay. Call
    // it before the game starts.
    void withoutVideos() { server.setAnswer("/api_v1/get_reword_ver2.php", {}); }

    /// Closes the maker's own advert, which greets the title.
    void passTitle() {
        driver().waitUntilTappable("Zengamen.close_btn");
        driver().tap("Zengamen.close_btn");
        driver().tap("startButton");
        waitForScene(SELECT);
    }

    /// Starts as a player with two of the first three stages behind them, one only by a normal clear.
    void startWithProgress() {
        // The save can be reached once the game runs. Stage 1 counts by its status and stage 3 by
        // its normal clear; the beginner test sets stage 1 alone and gets no advert.
        start();
        services().myFileManager.setStagesStatus(1, save::StageStatus::CLEAR);
        services().myFileManager.setNormalClears(3, true);
        passTitle();
    }

    /// Takes the way out of a result, and answers whether an advert holds the switch.
    bool leaveResult() {
        services().toSceneVideoVisChecker(SELECT);
        // scene() is empty while a switch is under way, so the wait ends at whichever comes first:
        // the new scene, the overlay or a video.
        driver().waitUntil([&] { return scene() || overlayShows() || videoPlays(); });
        return !scene();
    }

    void leaveFor(int seconds) {
        platform().deactivate();
        driver().millis(1000.0 * seconds);
        platform().activate();
    }

    bool overlayShows() { return driver().shows("InterAdMC"); }
    bool videoPlays() { return services().videoRewards.isVideoPlaying(); }
    /// True if a web page takes the touches in the middle of the overlay's frame.
    bool overlayHasItsPage() {
        // Asks the stage at the centre of the frame, because the overlay's own picture can show
        // without a page on it.
        return services().stage.overlayAt(driver().node("InterAdMC.ad_dummy").globalBounds().centre());
    }

    // As a member it is built before the constructor body runs, which already needs server.host().
    server::LoopbackServer server{*support::sharingGraphics().graphics};
};

TEST_F(Interstitials, ABeginnerIsSparedTheForcedOne) {
    start();
    services().myFileManager.setStagesStatus(1, save::StageStatus::CLEAR);
    passTitle();
    // With 35 seconds gone and four results instead of three, neither the interval nor the count
    // explains the missing advert.
    driver().millis(35'000);
    for (int result = 0; result < 4; ++result)
        EXPECT_FALSE(leaveResult());
}

TEST_F(Interstitials, TheThirdResultPlaysAVideoAndTheNextMustWait35Seconds) {
    startWithProgress();
    driver().millis(35'000);
    EXPECT_FALSE(leaveResult());
    EXPECT_FALSE(leaveResult());
    ASSERT_TRUE(leaveResult());
    EXPECT_TRUE(videoPlays() && services().settings.chudanFlg);

    // The video ends by itself and lets the switch through, with no tap.
    waitForScene(SELECT);
    EXPECT_FALSE(overlayShows());
    // Three more results would be enough by count, but they come within 35 seconds of the video,
    // so they pass. Once the time is over the next one is held.
    for (int result = 0; result < 3; ++result)
        EXPECT_FALSE(leaveResult());
    driver().millis(35'000);
    EXPECT_TRUE(leaveResult());
}

TEST_F(Interstitials, WithoutAVideoTheOverlayHoldsTheSwitchUntilItIsClosed) {
    withoutVideos();
    startWithProgress();
    driver().millis(35'000);
    leaveResult();
    leaveResult();
    ASSERT_TRUE(leaveResult());
    // Unlike a video, the overlay does not go away with time.
    driver().millis(20'000);
    EXPECT_FALSE(scene());
    EXPECT_TRUE(overlayHasItsPage());

    driver().tap(CLOSE_OVERLAY);
    waitForScene(SELECT);
    EXPECT_FALSE(leaveResult());
}

TEST_F(Interstitials, WithoutAServerNothingHoldsASwitchOrGreetsAResume) {
    settings = {};
    start();
    // The counter is put at its limit, so that a low count cannot be what keeps the advert away.
    services().adManager.kirikaeCntNow = services().adManager.kirikaeCntMax;
    EXPECT_FALSE(leaveResult());
    leaveFor(10);
    driver().millis(70'000);
    EXPECT_FALSE(overlayShows());
}

TEST_F(Interstitials, AMinuteWithoutATouchBringsTheOverlayAndPausesTheMusic) {
    start();
    passTitle();
    driver().millis(50'000);
    // A touch restarts the minute: 59 seconds later nothing shows, though 109 have passed since
    // the title, and 2 more make 61.
    driver().tapAt({2, 560});
    driver().millis(59'000);
    EXPECT_FALSE(overlayShows());
    driver().millis(2000);
    EXPECT_TRUE(overlayShows() && overlayHasItsPage());
    EXPECT_THAT(platform().audio().playing(), testing::IsEmpty());

    driver().tap(CLOSE_OVERLAY);
    EXPECT_THAT(platform().audio().playing(), testing::Contains("BGM2"));
}

TEST_F(Interstitials, AResumeBringsTheOverlayButNotOverTheOwnAdvert) {
    start();
    leaveFor(10);
    EXPECT_FALSE(overlayShows());
    passTitle();

    // Also in the middle of a switch, whose new scene must not bury it.
    services().sceneController.toScene(SceneId::CollectionScene, false);
    leaveFor(10);
    // Three seconds would let an unhindered switch finish; scene() is still empty because the
    // overlay holds it.
    driver().millis(3000);
    EXPECT_FALSE(scene());
    EXPECT_TRUE(overlayHasItsPage());
    driver().tap(CLOSE_OVERLAY);
    waitForScene(SceneId::CollectionScene);
}

TEST_F(Interstitials, TheResumeAfterThePushPromptBringsNone) {
    options.device = platform::describeDevice(platform::DeviceKind::IOS);
    start();
    // Two equal absences: the first resume counts as the prompt's and brings nothing, the second
    // brings the overlay.
    leaveFor(3);
    EXPECT_FALSE(overlayShows());
    leaveFor(3);
    EXPECT_TRUE(overlayShows());
}

TEST_F(Interstitials, TheInstallIsReportedUntilTheServerHasAnswered) {
    // The first start finds no server and must leave the report pending, the second delivers it,
    // the third must not repeat it. That makes exactly one request.
    for (const bool reachable : {false, true, true}) {
        settings.domain = reachable ? server.host() : toolkit::Settings().domain;
        start();
    }
    EXPECT_THAT(server.requests("/install/pomr_install.php"), testing::SizeIs(1));
}

} // namespace
