/*
 * Plays the picture searches frame by frame and checks which spot numbers come back to the game. A
 * plain and a special controller share the header, footer, background and link pop-up, append
 * their reports to one list and get one preset answer back. A test shows a picture, taps or drags
 * at points on the stage and compares what was reported meanwhile. After a miss the picture
 * ignores taps until reSelected(), and after a spot that was taken not even that arms it again.
 */
#include "stage/PlayFixture.h"

#include "adverts/AdManager.h"
#include "outreach/MyAppLinkController.h"
#include "save/MyFileManager.h"
#include "stage/BackgroundController.h"
#include "stage/EscapeSpecialController.h"
#include "toolkit/PopupView.h"

namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

// Spots are numbered from 1 in the order listed, each with a centre and two radii. SpecialEscape2
// is 2000 high, so its second spot, at y 1500, can be tapped only after scrolling.
constexpr const char* CLIPS = R"({
  "EscapeAria1": {"like": "EscapePicture", "add": [{"name": "ad_virsa", "rect": [500, 900, 80, 80]}], "vars": {"spots": [
    {"x": 100, "y": 300, "rx": 50, "ry": 50}, {"x": 300, "y": 300, "rx": 50, "ry": 50}]}},
  "SpecialEscape1": {"like": "EscapeAria1", "vars": {"marks": true}},
  "SpecialEscape2": {"like": "ScrollingEscapePicture", "vars": {"height": 2000, "props": [{"rect": [-120, -150, 880, 2300]}],
    "spots": [{"x": 100, "y": 300, "rx": 50, "ry": 50}, {"x": 300, "y": 1500, "rx": 50, "ry": 50}]}}
})";

constexpr display::Point FIRST_SPOT{100, 300};
constexpr display::Point SECOND_SPOT{300, 300};
// 400 below the nearer spot of the first picture, whose radius is 50, so a tap here hits nothing.
constexpr display::Point NOWHERE{320, 700};
// Spot numbers start at 1, which leaves 0 free to stand for a miss in the same list.
constexpr int MISS = 0;

class EscapeTest : public PlayFixture {
protected:
    EscapeTest() {
        services().library.addClips(CLIPS);
        linkPop.setVisible(false);
        for (EscapeController* escape : std::array<EscapeController*, 2>{&normal, &special}) {
            escape->myAppLinkCon = &links;
            escape->missSelectFunc = [this] { reports.push_back(MISS); };
            // The answer is read at the moment of the report, so a test may change it between two
            // taps.
            escape->finishFunc = [this](int spot) {
                reports.push_back(spot);
                return answer;
            };
        }
        drive(popups, normal, special);
    }

    /// What a tap leads to.
    std::vector<int> tap(display::Point point) {
        // Gives the report 20 frames to arrive, then empties the list. Reports that no earlier
        // call collected come out here too.
        driver().tapAt(point);
        frames(20);
        return std::exchange(reports, {});
    }

    // The order of these members matters: each add() puts its clip in front of the ones before,
    // and the controllers hold references to members that must be initialised above them.
    display::Clip& backClip = add("BackAnime");
    display::Clip& header = add("HeaderAnime");
    display::Clip& footer = add("FooterAnime");
    toolkit::PopupView popups{add("PopupView")};
    display::Clip& linkPop = add("MyAppLinkPop");
    outreach::MyAppLinkController links{services().adManager.context(), linkPop, popups};
    BackgroundController back{services().library, backClip, add("ForeAnime")};
    EscapeController normal{services(), back, header, footer};
    EscapeSpecialController special{services(), back, header, footer};
    std::vector<int> reports;
    SpotAnswer answer = SpotAnswer::Taken;
};

TEST_F(EscapeTest, AMissWaitsToBeArmedAgainAndASpotEndsTheSearch) {
    normal.setViewItem(1);
    EXPECT_FALSE(header.visible());
    driver().tap("ad_virsa");
    EXPECT_THAT(platform().system().openedUrls, ElementsAre(testing::EndsWith("/virsa/")));

    EXPECT_THAT(tap(NOWHERE), ElementsAre(MISS));
    // This tap would hit spot 2, but the miss before it has left the picture unarmed.
    EXPECT_THAT(tap(SECOND_SPOT), IsEmpty());
    normal.reSelected();
    EXPECT_THAT(tap(SECOND_SPOT), ElementsAre(2));
    normal.reSelected();
    EXPECT_THAT(tap(FIRST_SPOT), IsEmpty());
    EXPECT_THAT(heard(), ElementsAre("Button3Sound", "DecideSound"));

    // The special controller has shown no picture here, so this also covers a removal with nothing
    // to remove.
    normal.removeViewItem();
    special.removeViewItem();
    EXPECT_TRUE(header.visible() && footer.visible());
    EXPECT_EQ(driver().find("EscapeAria1"), nullptr);
}

TEST_F(EscapeTest, AReplayPicksItsOwnSpotEvenIfThePictureLacksIt) {
    // The stored number beats the tapped place: a tap on spot 1 reports 2, and a tap beside both
    // spots reports 3, which the picture does not have. The tap ends album mode, so each round
    // sets it anew.
    for (const auto& [point, spot] : {std::pair{FIRST_SPOT, 2}, {NOWHERE, 3}}) {
        normal.setViewItem(1);
        normal.isAlbumMode = true;
        normal.albumNo = spot;
        EXPECT_THAT(tap(point), ElementsAre(spot));
        EXPECT_FALSE(normal.isAlbumMode);
    }
}

TEST_F(EscapeTest, OnlyASpotThatLeadsOnIsMarked) {
    special.setViewItem(1);
    answer = SpotAnswer::NoRow;
    // With NoRow one tap gives two reports, first the spot and then a miss, and the picture can be
    // armed again.
    EXPECT_THAT(tap(FIRST_SPOT), ElementsAre(1, MISS));
    special.reSelected();
    answer = SpotAnswer::Taken;
    EXPECT_THAT(tap(SECOND_SPOT), ElementsAre(2));

    // Marks are looked for when the picture is shown anew: spot 1 led nowhere and has none, spot 2
    // was taken and has one.
    special.setViewItem(1);
    EXPECT_FALSE(driver().shows("kiMark1"));
    EXPECT_TRUE(driver().shows("kiMark2"));
}

TEST_F(EscapeTest, AScrollingPictureTellsTapsFromDragsAndScrollsAgainAfterAPoster) {
    special.setViewItem(2);
    const display::Node& container = driver().node("container");
    // None of these three gestures may count as a tap or a miss: a press held for 250 ms on a
    // spot, a drag by 40 that starts on a spot, and the same drag beside the spots.
    driver().pressAt(FIRST_SPOT);
    driver().millis(250);
    driver().release();
    driver().dragFrom(FIRST_SPOT, {0, 40}, 2);
    driver().dragFrom(NOWHERE, {0, 40}, 2);
    frames(60);
    EXPECT_THAT(reports, IsEmpty());

    answer = SpotAnswer::AdView;
    EXPECT_THAT(tap(FIRST_SPOT), ElementsAre(1));
    driver().tap("MyAppLinkPop.retryButton");
    frames(10);
    driver().dragFrom({320, 1000}, {0, -900});
    frames(90);
    // The drag ends at the bottom of the picture: with a height of 2000 its lower edge rests at
    // 1120, so the container is at -880.
    EXPECT_NEAR(container.y(), 1120 - 2000, 2);
    EXPECT_FALSE(driver().shows("kiMark2"));
    answer = SpotAnswer::Taken;
    // With the container at -880, a tap at y 620 lands at 620 + 880 = 1500 in the picture, on spot
    // 2.
    EXPECT_THAT(tap({300, 620}), ElementsAre(2));

    special.setViewItem(1);
    // In a picture that does not scroll, even a press of 500 ms is a tap.
    driver().pressAt(FIRST_SPOT);
    driver().millis(500);
    driver().release();
    frames(20);
    EXPECT_THAT(reports, ElementsAre(1));
}

} // namespace
