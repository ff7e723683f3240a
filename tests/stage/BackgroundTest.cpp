/*
 * Drives background changes and the screen cover frame by frame and checks when they report and
 * what is left on view. BackgroundController swaps and moves the pictures and works with
 * FadeController for the cover; the fixture runs both. The change helper installs its callback
 * before it starts the change, because some changes report at once, within the call. Frame counts
 * are exact, so one step more or less shows up here.
 */
#include "stage/PlayFixture.h"

#include "stage/BackgroundController.h"
#include "stage/FadeController.h"

namespace {

using namespace stage;
using testing::ElementsAre;

constexpr const char* CLIPS = R"({
  "Day": {"like": "Background", "frames": 5, "script": {"1": "stop"}, "vars": {
    "props": [{"rect": [-120, -150, 1600, 1420], "fill": "#8cf"}, {"name": "back", "frames": 40, "children": []}],
    "foreProps": [{"name": "door", "rect": [0, 0, 9, 9]}]}},
  "Night": {"like": "Day"},
  "Road": {"children": [{"name": "loop$i", "rect": [0, 0, 500, 10], "repeat": 2, "step": "x=500"}]},
  "Chat": {"like": "ChatBackground", "vars": {"stamps": [
    {"on": 3, "clip": "LimePhoto", "with": {"props": [{"rect": [-400, -400, 800, 800], "fill": "#8cf"}]}}]}}
})";

class BackgroundTest : public PlayFixture {
protected:
    // back is built before fade, so it gets the pointer to fade here. The first picture has to
    // come after addClips, which makes Day known.
    BackgroundTest() {
        services().library.addClips(CLIPS);
        cover.setVisible(false);
        back.fadeCon = &fade;
        back.changeBackground("Day");
        drive(back, fade);
    }

    void change(const std::string& name, const std::string& keyword, const std::string& attribute = {}) {
        back.finishFunc = [this] { reported = true; };
        back.changeBackground(name, keyword, attribute);
    }

    bool covered() const { return cover.visible() && cover.alpha() == 1; }
    display::Clip& picture() { return *back.backgroundAnime.clip("image").children().at(0)->asClip(); }

    display::Clip& backClip = add("BackAnime");
    BackgroundController back{services().library, backClip, add("ForeAnime")};
    display::Clip& cover = add("FadeView");
    FadeController fade{cover};
    bool reported = false;
};

TEST_F(BackgroundTest, EveryKeywordReportsOnTimeAndLeavesTheRightPicture) {
    const struct {
        const char* keyword;
        int frames;
        const char* shows;
    } cases[] = {
        {"", 0, "Night"},
        {"nonsense", 0, "Night"},
        {"frameChange", 0, "Day"},
        {"backFramePlay", 0, "Day"},
        {"backFrameStop", 0, "Day"},
        {"frameNext", 0, "Night"},
        {"loopAnimStart", 0, "Night"},
        {"loopAnimStop", 0, "Day"},
        {"quakeBack", 14, "Night"},
        {"leftMoveBack", 24, "Day"},
        {"rightMoveBack3", 24, "Day"},
        {"darkBack", 25, "Day"},
        {"defaultPosition", 2, "Night"},
        {"replaceFade", 24, "Night"},
        {"fadeOutBack", 26, "Night"},
        {"longFadeOutWhite", 74, "Night"},
        {"fadeInBack", 26, "Night"},
        {"fadeInOutBack", 52, "Night"},
        {"blackOut", 31, "Day"},
    };
    // Keywords that show Day act on the picture in place and leave the name Night unused. The
    // attribute 30 goes to all of them and sets the 31 frames of blackOut.
    for (const auto& [keyword, duration, shows] : cases) {
        SCOPED_TRACE(keyword);
        back.resetAnime();
        back.changeBackground("Day");
        change("Night", keyword, "30");
        EXPECT_EQ(framesUntil(reported), duration);
        EXPECT_EQ(back._lastBackgroundName(), shows);
        EXPECT_TRUE(driver().shows(picture()));
        EXPECT_THAT(back.foregroundAnime.children(), ElementsAre(picture().node("fore").shared_from_this()));
        EXPECT_FALSE(cover.visible());
    }
}

TEST_F(BackgroundTest, ACrossFadeShowsTheNewPictureThroughTheOld) {
    change("Night", "replaceFade");
    frames(12);
    EXPECT_NEAR(back.backgroundAnime.clip("image").alpha(), 0.5, 0.1);
    // Halfway through, Night lies beneath, and Day still counts as the picture while it fades.
    EXPECT_EQ(picture().className(), "Day");
    EXPECT_EQ(back.backgroundAnime.children().front()->asClip()->className(), "Night");
}

TEST_F(BackgroundTest, ADeepWhiteFadePairNeverUncoversAndKeepsItsColour) {
    // The first report starts the second fade, so the two join without a gap. change replaces
    // finishFunc, so this happens once.
    back.finishFunc = [this] { change("", "fadeInBack"); };
    back.changeBackground("", "fadeOutWhite", "deep");
    frames(26);
    EXPECT_TRUE(cover.visible());
    EXPECT_GT(cover.alpha(), 0.9);
    EXPECT_EQ(scene->childIndex(cover), fade.deepIndex);
    framesUntil(reported);
    EXPECT_EQ(scene->children().back().get(), &cover);
    EXPECT_EQ(back._lastBackgroundName(), "Day");
    // fadeInBack names no colour, so the cover keeps the white frame 2 of the fade before it.
    EXPECT_EQ(cover.currentFrame(), 2);

    change("", "blackOut", "soon");
    // The attribute is no number, so the wait counts as 0 and one frame is left, just as 30 gave
    // 31.
    EXPECT_EQ(framesUntil(reported), 1);
    EXPECT_EQ(cover.currentFrame(), 1);
}

TEST_F(BackgroundTest, AShakeLeftRunningDoesNotEndTheNextFade) {
    back.changeBackground("", "quakeBack");
    // Six of the shake's 14 frames are still to come. If it ran on, its end could report at frame
    // 6 instead of 26.
    frames(8);
    change("Night", "fadeOutBack");
    EXPECT_EQ(framesUntil(reported), 26);
}

TEST_F(BackgroundTest, AFadeStartedUnderCoverKeepsTheCoverAndBothReports) {
    std::vector<std::string> order;
    const auto note = [&](const char* what) { return [&order, what] { order.push_back(what); }; };
    // The outer fade is fully covered at frame 26 and starts the inner one. The inner needs 26
    // more to reach its middle, around which the outer also ends, and another 26 to uncover.
    fade.startFadeInOut([&] { fade.startFadeInOut(note("inner middle"), note("inner")); }, note("outer"));
    frames(26);
    while (order.empty()) {
        ASSERT_TRUE(covered());
        frames();
    }
    frames(26);
    EXPECT_THAT(order, ElementsAre("inner middle", "outer", "inner"));
    EXPECT_FALSE(cover.visible());
}

TEST_F(BackgroundTest, ASkipDropsEverythingPending) {
    change("Night", "fadeOutWhite");
    // A fade and a frame change now both have a callback to call; neither may report in the 40
    // frames after the skip.
    back.changeBackgroundFrame(3, [this] { reported = true; });
    frames(5);
    back.resetAnime();
    EXPECT_FALSE(cover.visible());
    frames(40);
    EXPECT_FALSE(reported);

    change("", "fadeOutBack");
    framesUntil(reported);
    EXPECT_EQ(picture().className(), "Day");
    EXPECT_EQ(cover.currentFrame(), 1);
}

TEST_F(BackgroundTest, FramesAreSetDelayedAndCarriedOver) {
    back.changeBackgroundFrame(
        4, [this] { reported = true; }, 9);
    // The delay of 9 is counted down first, and the report comes on the tenth frame.
    EXPECT_EQ(framesUntil(reported), 10);
    EXPECT_EQ(back._backgroundFrame(), 4);

    // back has 40 frames: 10 goes on at 11, and the last one wraps to 1.
    for (const auto& [old, carried] : {std::pair{10, 11}, {40, 1}}) {
        picture().clip("back").gotoAndStop(old);
        change("Night", "backFrameInherit");
        EXPECT_EQ(picture().clip("back").currentFrame(), carried);
    }
}

TEST_F(BackgroundTest, StripsWrapWithoutAGap) {
    change("Road", "loopAnimStart");
    frames(160);
    change("", "loopAnimStop");
    frames();
    // The strips start at 0 and 500. The positions fit 160 steps of 2 to the left: 500 becomes
    // 180, and 0 becomes -320, which is moved on by the full width of 1000. The frame after the
    // stop adds nothing.
    EXPECT_EQ(picture().node("loop1").x(), 680);
    EXPECT_EQ(picture().node("loop2").x(), 180);
}

TEST_F(BackgroundTest, TheChatKeepsTheLastTwoMessagesWithTheirSenders) {
    back.talkSet(false, "届かない", 1);
    change("Chat", "");
    const display::Clip& lime = picture().clip("lime");
    const auto sender = [&](const char* icon) {
        return lime.node(icon).visible() ? lime.clip(icon).currentFrame() : 0;
    };

    back.talkSet(false, "起きてる？", 6);
    back.talkSet(true, "寝てる", 0);
    back.talkSet(false, "うそつき", 11);
    EXPECT_THAT(driver().texts(), testing::IsSupersetOf({"寝てる", "うそつき"}));
    EXPECT_FALSE(driver().showsText("起きてる？"));
    // The latest message takes the second place, and sender 0 shows no icon. A stamp takes a place
    // like a message, so 11 moves up to the first and then drops out.
    EXPECT_EQ(std::pair(sender("icon1"), sender("icon2")), std::pair(0, 11));

    back.stampSet(3, 0);
    EXPECT_EQ(std::pair(sender("icon1"), sender("icon2")), std::pair(11, 0));
    back.stampSet(3, 2);
    EXPECT_EQ(std::pair(sender("icon1"), sender("icon2")), std::pair(0, 2));
    EXPECT_EQ(lime.node("talk2").y(), -320 + 180 + 30);
}

} // namespace
