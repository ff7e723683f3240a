/*
 * Runs advert slots against scripted web answers and a clock moved by hand, and compares the areas
 * on screen and the addresses requested with the expected ones. A test sets its answers, launches,
 * starts a slot and lets time pass; a load finishes only as time moves on, so a slot shows nothing
 * right after its first start. The later tests feed the list of hosts that decides where a tapped
 * link opens, and follow that list's own retries.
 */
#include "ManagerRig.h"

#include "adverts/PageRules.h"
#include "display/Shape.h"

namespace adverts {
namespace {

struct SlotTest : testing::Test, ManagerRig {
    std::size_t footerLoads() { return requested("_fotter.php").size(); }
};

TEST_F(SlotTest, ShowsItsPageOnlyWhileStartedAndNotSuspended) {
    launch();
    manager->ad_id = "a b&c";
    EXPECT_EQ(footerLoads(), 0u);
    footer->_start();
    EXPECT_THAT(shown(), IsEmpty());
    settle();
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    EXPECT_THAT(
        requested("_fotter.php"),
        ElementsAre(MatchesRegex("http://maker.test/ad/pomr/pomr_fotter.php\\?app_id=139&s_h=1120&s_w=640"
                                 "&d_h=1120&d_w=640&v_no=1.0.0&airVer=1&xram=[0-9]+&ad_id=a%20b%26c")));

    // Suspending only hides the page, but stopping also ends the started state, so resuming after
    // a stop shows nothing until the next _start(). The page is kept throughout: one load serves
    // the whole sequence.
    manager->_adChudanAll();
    EXPECT_THAT(shown(), IsEmpty());
    manager->_adActiveAll();
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    manager->_adStopAll();
    manager->_adActiveAll();
    EXPECT_THAT(shown(), IsEmpty());
    footer->_start();
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    EXPECT_EQ(footerLoads(), 1u);
}

TEST(Slot, TheFooterFollowsTheEdgeOfTheDisplay) {
    // The layout is 640 by 1120. A 640 by 1280 display adds 80 above and below, so the footer ends
    // at 1120 + 80 = 1200 and begins at 1100; a 720 by 1120 one adds 40 at each side, hence -40.
    const std::pair<platform::Size, Rect> cases[] = {{{640, 1280}, {0, 1100, 640, 100}},
                                                     {{720, 1120}, {-40, 1020, 720, 100}}};
    for (const auto& [screen, area] : cases) {
        ManagerRig rig(platform::DeviceKind::Android, screen);
        rig.launchWithFooter();
        EXPECT_THAT(rig.shown(), ElementsAre(area));
    }
}

TEST_F(SlotTest, ARectangleStartsOnlyAtAGuideAndMayForgoItsReload) {
    launch();
    Ad& slot = manager->addRectangle(450);
    slot._start();
    EXPECT_FALSE(slot.StartFlg());

    display::Box guide({0, 0, 450, 375}, 0);
    // The fraction is cut off, not rounded: 95.7 becomes 95.
    guide.setPosition(95.7, 300);
    slot._start_no_reload(guide);
    driver.millis(130'000);
    EXPECT_THAT(shown(), ElementsAre(Rect{95, 300, 450, 375}));
    EXPECT_THAT(requested("&width=450"), SizeIs(1));
    EXPECT_THROW(Ad(*manager, "http://maker.test/", 29, 1, 1), std::invalid_argument);

    // A guide that lies too far out, or has no size, does not start a slot either.
    const Rect misplaced[] = {
        {-201, 300, 450, 375}, {95, -201, 450, 375}, {95, 300, 0, 375}, {95, 300, 450, 0}};
    for (const Rect& area : misplaced) {
        Ad& other = manager->addRectangle(540);
        display::Box box({0, 0, area.width, area.height}, 0);
        box.setPosition(area.x, area.y);
        other._start(box);
        EXPECT_FALSE(other.StartFlg()) << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height;
    }
}

TEST_F(SlotTest, TheReloadPeriodIsCountedInWholeTicksOfTenSeconds) {
    launch();
    display::Box guide({0, 0, 100, 100}, 0);
    // 45 seconds hold four whole ticks, so that slot reloads after 40: one load at 39.5 and two at
    // 40.5. It starts 30.5 seconds after the first slot, so ticks must count from a slot's own
    // start.
    for (const auto& [seconds, ticks] : {std::pair{30, 3}, {45, 4}, {60, 6}}) {
        SCOPED_TRACE(seconds);
        manager->reload_sec = seconds;
        const int width = 300 + seconds; // Tells the slots' addresses apart.
        manager->addRectangle(width)._start(guide);
        const auto loads = [&] { return requested("&width=" + std::to_string(width)).size(); };
        driver.millis(ticks * 10'000 - 500);
        EXPECT_EQ(loads(), 1u);
        driver.millis(1000);
        EXPECT_EQ(loads(), 2u);
    }
}

TEST_F(SlotTest, ReloadsOnItsPeriodAndOnlyWhileStarted) {
    launchWithFooter();
    // The period began inside launchWithFooter(), before the page had arrived, so it ends a little
    // under 60 seconds from here. At 59.82 the new request is out but its page has not come.
    driver.millis(59'000);
    EXPECT_EQ(footerLoads(), 1u);
    driver.millis(820);
    EXPECT_EQ(footerLoads(), 2u);
    EXPECT_THAT(shown(), ElementsAre(FOOTER)) << "the old page stays while the next one loads";

    footer->_stop();
    driver.millis(120'000);
    EXPECT_EQ(footerLoads(), 2u);
    footer->_reload_sec_over();
    EXPECT_EQ(footerLoads(), 3u);
}

TEST_F(SlotTest, RetriesAFailedPageAtEveryTickUntilTheAppIsSuspended) {
    answers["/ad/"] = WebResponse{500, page("広告").body};
    launchWithFooter();
    driver.millis(10'000);
    answers["/ad/"] = page("Notice");
    // A failed page is retried even on a stopped slot: the third load comes after this call.
    footer->_stop();
    driver.millis(10'000);
    EXPECT_EQ(footerLoads(), 3u);
    EXPECT_FALSE(manager->sinsaCheck());
    EXPECT_FALSE(manager->_start_interAdMC());

    settings.chudanFlg = true;
    driver.millis(30'000);
    EXPECT_EQ(footerLoads(), 3u);

    settings.chudanFlg = false;
    answers.erase("/ad/");
    footer->_start();
    settle();
    EXPECT_THAT(shown(), ElementsAre(FOOTER));
    EXPECT_TRUE(manager->sinsaCheck());
}

TEST_F(SlotTest, LeavesAYoungLoadAloneAndReplacesAnOldOne) {
    answers["_fotter"] = std::nullopt;
    launch();
    // Calls come at 0, 2.6 and 5.2 seconds with no answer arriving. At 2.6 the pending load is
    // left to run; at 5.2 it is old enough for a second one to replace it.
    for (const std::size_t loads : {1, 1, 2}) {
        footer->_reload();
        EXPECT_EQ(footerLoads(), loads);
        driver.millis(2600);
    }
}

TEST(PageTitle, GivesAwayErrorPages) {
    const std::tuple<const char*, bool, bool> cases[] = {
        // title, good for a slot, good for the maker's own pages
        {"", false, false},
        {"notice", true, true},
        {"Notice", false, true},
        {"404 Not Found", false, false},
        {"ページがありません", false, true},
        {"このページがない", false, false},
    };
    for (const auto& [title, forSlot, forOwnPage] : cases) {
        EXPECT_EQ(isGoodTitle(title), forSlot) << title;
        EXPECT_EQ(isGoodTitle(title, 1), forOwnPage) << title;
    }
}

TEST(Slot, ATapGoesToTheBrowserUnlessTheListOrTheSchemeForbidsIt) {
    enum Outcome { Outside, Inside, Dropped };
    // The list is split at CRLF, trimmed and freed of blank entries, so " inside.test " still
    // matches. A listed host loads in place, and so does a web link when the list is empty.
    const std::tuple<const char*, const char*, Outcome> cases[] = {
        {"inside.test", "https://shop.test/a", Outside},
        {"inside.test", "market://details?id=a", Outside},
        {"a.test\r\n \r\n inside.test ", "http://inside.test/a", Inside},
        {"a.test\r\n \r\nb.test", "itms-apps://store.test/a", Outside},
        {"", "http://shop.test/a", Inside},
        {"inside.test", "file:///etc/passwd", Dropped},
        {"inside.test", "ssh://shop.test", Dropped},
    };
    for (const auto& [list, link, outcome] : cases) {
        SCOPED_TRACE(link);
        ManagerRig rig;
        rig.answers = {{NG_LIST, WebResponse{200, list}}, {"_fotter", page("広告", link)}};
        rig.launchWithFooter();
        int clicks = 0;
        const auto listener = rig.footer->addEventListener(Ad::Event::CLICK, [&] { ++clicks; });
        rig.driver.tapAt(FOOTER.centre());
        rig.settle();
        EXPECT_EQ(rig.opened(), std::vector<std::string>(outcome == Outside, link));
        EXPECT_EQ(clicks, outcome == Outside);
        EXPECT_THAT(rig.requested(link), SizeIs(outcome == Inside));
        EXPECT_THAT(rig.shown(), ElementsAre(FOOTER));
    }
}

using NgListTest = SlotTest;

TEST_F(NgListTest, OutlastsALaunchAndABlankAnswer) {
    answers[NG_LIST] = WebResponse{200, "a.test\r\nb.test\nc.test\r\n"};
    launchWithFooter();
    // A blank answer neither wipes the earlier list nor causes a retry, so two launches make two
    // requests.
    answers[NG_LIST] = WebResponse{200, " \r\n"};
    launch();
    driver.millis(60'000);
    EXPECT_THAT(manager->adNG.get_ng_list(), ElementsAre("a.test", "b.test\nc.test"));
    EXPECT_THAT(requested(NG_LIST), SizeIs(2));
}

TEST_F(NgListTest, RetriesOnTheBeatOfTheFirstFailureAndNotWhileSuspended) {
    const auto attemptsAt = [this](double seconds) {
        driver.millis(seconds * 1000 - platform.clock().millis());
        return requested(NG_LIST).size();
    };
    // The first failure at 10 seconds sets a 15-second beat: 25, 40, 55. The attempt at 25 goes
    // unanswered too, yet the next comes at 40, not 15 seconds after that later failure. Beats
    // during the suspension are lost, and after _fukki() at 101 the next one is 115.
    answers[NG_LIST] = std::nullopt;
    launch(); // Times out at 10 s.
    EXPECT_EQ(attemptsAt(24.9), 1u);
    EXPECT_EQ(attemptsAt(25.1), 2u);
    EXPECT_EQ(attemptsAt(39.9), 2u);
    EXPECT_EQ(attemptsAt(40.1), 3u);

    settings.chudanFlg = true;
    EXPECT_EQ(attemptsAt(101), 3u);
    settings.chudanFlg = false;
    answers[NG_LIST] = WebResponse{200, "a.test"};
    manager->adNG._fukki();
    EXPECT_EQ(attemptsAt(114.9), 3u);
    EXPECT_EQ(attemptsAt(200), 4u);
    EXPECT_THAT(manager->adNG.get_ng_list(), ElementsAre("a.test"));
}

} // namespace
} // namespace adverts
