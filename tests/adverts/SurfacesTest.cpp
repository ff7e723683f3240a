/*
 * Opens the surfaces that cover the screen and checks which page areas are visible, what is
 * requested and when the footer slot returns. Opening one surface takes down the one before it and
 * hides the slots; closing it, or a failed load of the own advert, gives the screen back. Pages
 * that are loaded but hidden do not appear in shown(), so the tests follow those through request
 * counts.
 */
#include "ManagerRig.h"

namespace adverts {
namespace {

constexpr Rect OVERLAY_PAGE{20, 314, 600, 500};
constexpr Rect OWN_PAGE{80, 438, 480, 400};
constexpr Rect WALL_PAGE{10, 110, 620, 1000};
constexpr char OWN_PATH[] = "/app_cm/";
constexpr char WALL_PATH[] = "/prof/";

struct SurfacesTest : testing::Test, ManagerRig {};

TEST_F(SurfacesTest, OnlyOneCoversTheScreenAndTheSlotsWaitForIt) {
    launchWithFooter();
    manager->_start_jishaZengamen();
    settle();
    EXPECT_THAT(shown(), ElementsAre(OWN_PAGE));
    manager->_start_jishaWall();
    settle();
    EXPECT_THAT(shown(), ElementsAre(WALL_PAGE));

    manager->interAdMC->interAdCntAdd();
    EXPECT_TRUE(manager->_start_interAdMC());
    EXPECT_EQ(manager->kirikaeCntNow, 0);
    driver.millis(61'000); // The footer's reload must not bring it up.
    EXPECT_THAT(shown(), ElementsAre(OVERLAY_PAGE));
    driver.tap("interAdMC.close_btn");
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    EXPECT_FALSE(driver.shows("interAdMC") || driver.shows("jishaWall") || driver.shows("jishaZengamen"));
}

TEST_F(SurfacesTest, AnIdlePlayerGetsTheOverlayAndTheMusicWaits) {
    launchWithFooter();
    const auto scene = show("JishaHikei");
    soundMaster.playBGM("vs");
    manager->interAdMC->setHouchiDispSec(60);
    // The tap at frame 1000 restarts the idle count. Sixty seconds at 24 frames each are 1440
    // frames, so 1430 after the tap are too few and ten more bring up the overlay.
    driver.frames(1000);
    driver.tapAt({300, 300});
    driver.frames(1430);
    EXPECT_FALSE(manager->_is_disp_interAdMC());
    driver.frames(10);
    EXPECT_THAT(shown(), ElementsAre(OVERLAY_PAGE));
    EXPECT_THAT(platform.audio().playing(), IsEmpty());

    driver.tap("interAdMC.close_btn");
    EXPECT_THAT(platform.audio().playing(), SizeIs(1));
    manager->interAdMC->setHouchiOn(false);
    driver.frames(1500);
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
}

TEST_F(SurfacesTest, TheOwnAdvertStaysThroughATapAndClosesOnThePress) {
    launchWithFooter();
    manager->_start_jishaZengamen();
    EXPECT_TRUE(driver.shows("jishaZengamen.loading"));
    EXPECT_FALSE(driver.canTap("jishaZengamen.close_btn"));
    driver.millis(5000);
    driver.tapAt(OWN_PAGE.centre());
    EXPECT_THAT(opened(), ElementsAre("http://shop.test/"));
    EXPECT_THAT(shown(), ElementsAre(OWN_PAGE));
    driver.press("jishaZengamen.close_btn");
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
}

TEST_F(SurfacesTest, TheOwnAdvertGivesTheScreenBackWhateverBecomesOfItsPage) {
    launchWithFooter();
    const std::pair<std::optional<WebResponse>, double> cases[] = {
        {std::nullopt, 3000}, {WebResponse{404, page("広告").body}, 100}, {page("Page Not Found"), 100}};
    // Each wait is split 60 ms before its end. With no answer at all the screen is still blank at
    // 2.94 seconds and given back by 3; an error status or a refused title ends the wait within
    // 100 ms.
    for (const auto& [answer, millis] : cases) {
        answers[OWN_PATH] = answer;
        manager->_start_jishaZengamen();
        driver.millis(millis - 60);
        EXPECT_THAT(shown(), IsEmpty());
        driver.millis(60);
        EXPECT_THAT(shown(), ElementsAre(FOOTER));
        EXPECT_FALSE(driver.shows("jishaZengamen"));
        // Stopping clears the failure, so the next round loads afresh; without it a second start
        // asks for nothing, as tested below.
        manager->_stop_jishaZengamen();
    }

    // One that has failed is not asked to load again.
    answers[OWN_PATH] = WebResponse{404, page("広告").body};
    manager->_start_jishaZengamen();
    driver.millis(100);
    const std::size_t asked = requested(OWN_PATH).size();
    manager->_start_jishaZengamen();
    driver.millis(3000);
    EXPECT_EQ(requested(OWN_PATH).size(), asked);
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    manager->_stop_jishaZengamen();

    settings.domain = "gone.invalid"; // The load cannot even start.
    manager->_start_jishaZengamen();
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    EXPECT_FALSE(driver.shows("jishaZengamen"));
}

TEST_F(SurfacesTest, AnOwnAdvertDroppedWhileLoadingIsNotHeardOfAgain) {
    launch();
    int closes = 0;
    manager->call_zengamen_stop = [&] { ++closes; };
    manager->_start_jishaZengamen();
    // The stop itself accounts for the one call to call_zengamen_stop. Whatever becomes of the
    // load in the next five seconds must not cause a second.
    manager->_stop_jishaZengamen();
    driver.millis(5000);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(SurfacesTest, TheWallAsksAgainAfterAFailureAndKeepsAGoodPage) {
    launchWithFooter();
    answers[WALL_PATH] = WebResponse{};
    manager->_start_jishaWall();
    driver.millis(20'000);
    EXPECT_TRUE(driver.shows("jishaWall.loading"));
    driver.tap("jishaWall.close_btn");

    answers.erase(WALL_PATH);
    manager->_start_jishaWall();
    // Closing the wall does not cancel its load, so the reopened wall has its page at once. That
    // leaves two requests in all, the failed one and the good one.
    driver.tap("jishaWall.close_btn");
    settle(); // The page comes while the wall is closed.
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    manager->_start_jishaWall();
    EXPECT_THAT(shown(), ElementsAre(WALL_PAGE));
    EXPECT_FALSE(driver.shows("jishaWall.loading"));
    EXPECT_THAT(requested(WALL_PATH), SizeIs(2));
}

TEST(Wall, SpreadsOverTheDisplayUpToItsLimit) {
    // On 1080 by 2340 the layout gains about 133 units above and below, but the wall takes only 80
    // of them: 110 - 80 = 30 and 1000 + 160 = 1160. On 1536 by 2048 it gains 100 at each side and
    // the wall keeps its margin of 10. The query follows the height, while its width stays 620.
    const std::tuple<platform::Size, Rect, const char*> cases[] = {
        {{1080, 2340}, {10, 30, 620, 1160}, "width=620&height=1160"},
        {{1536, 2048}, {-90, 110, 820, 1000}, "width=620&height=1000"},
    };
    for (const auto& [screen, area, query] : cases) {
        ManagerRig rig(platform::DeviceKind::IOS, screen);
        rig.launch();
        rig.manager->_start_jishaWall();
        rig.settle();
        EXPECT_THAT(rig.shown(), ElementsAre(area));
        EXPECT_THAT(rig.requested(WALL_PATH), ElementsAre(HasSubstr(query)));
        EXPECT_TRUE(rig.driver.canTap("jishaWall.close_btn"));
    }
}

TEST_F(SurfacesTest, AVideoFreesEveryWebViewAndTheyComeBackAfterIt) {
    launchWithFooter();
    manager->_start_jishaWall();
    settle();
    manager->_videoStart();
    settle();
    // The web views are gone from the screen, not merely hidden. The wall's page is lost with
    // them, so opening it later costs a second request.
    EXPECT_THAT(platform.screen().overlays, IsEmpty());
    EXPECT_FALSE(driver.shows("jishaWall"));

    manager->_videoEnd();
    settle();
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    manager->_start_interAdMC();
    settle();
    EXPECT_THAT(shown(), ElementsAre(OVERLAY_PAGE));
    manager->_start_jishaWall();
    EXPECT_THAT(requested(WALL_PATH), SizeIs(2));
}

TEST_F(SurfacesTest, WithoutAServerNoPageIsAskedForOrShown) {
    // This has to precede the launch. The overlay's idle time of one second runs out well within
    // the 30 below, so that way of opening is covered too.
    domain = toolkit::Settings().domain;
    launchWithFooter();
    manager->interAdMC->setHouchiDispSec(1);
    manager->_start_jishaZengamen();
    driver.millis(30'000);
    EXPECT_THAT(requested("/ad/"), IsEmpty());
    EXPECT_THAT(platform.screen().overlays, IsEmpty());
    EXPECT_THAT(driver.texts(), IsEmpty());
}

} // namespace
} // namespace adverts
