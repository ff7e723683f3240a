/*
 * Checks the bar at the top of the screen with its sound button and tickets, the stage name plate
 * and fight banner, and the header and footer frames that open and close. Each test that needs the
 * header controller calls build() itself, after preparing the save data the bar should show.
 * Animations report their end by setting one shared flag, which framesUntil() waits for and
 * clears, so the same flag serves several waits in a row.
 */
#include "stage/PlayFixture.h"

#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "stage/HeaderController.h"
#include "stage/SettingController.h"
#include "stage/TalkTextManager.h"
#include "stage/VSUIController.h"
#include "toolkit/PopupView.h"

namespace {

using namespace stage;
using testing::ElementsAre;

class HeaderTest : public PlayFixture {
protected:
    HeaderTest() {
        settingView.setVisible(false);
        manual.setVisible(false);
        manual.setPosition(320, 480);
        drive(popups, banner, frameCon);
    }

    // Calling this again replaces the controller, since emplace() destroys the old one first. The
    // pop-up and the two animations are linked afterwards because the constructor does not take
    // them.
    HeaderController& build() {
        HeaderController& built = headerCon.emplace(services(), bar, settingCon, manual);
        built.popupView = &popups;
        built.fightAnime = &banner;
        built.hartstageAnime = &plate;
        return built;
    }

    display::Clip& header = add("HeaderAnime");
    display::Clip& bar = header.clip("headerMC");
    display::Clip& footer = add("FooterAnime");
    toolkit::AnimationController banner{add("FightView")};
    toolkit::AnimationController plate{add("HartStageName")};
    toolkit::PopupView popups{add("PopupView")};
    display::Clip& settingView = add("SettingView");
    display::Clip& manual = add("VideoManual");
    SettingController settingCon{services(), settingView, popups, *scene};
    TalkTextManager talk{services(), add("TalkMC")};
    VSUIController frameCon{header, footer, talk};
    // Declared after everything it refers to, so it is destroyed before those clips and
    // controllers.
    std::optional<HeaderController> headerCon;
    bool reported = false;
};

TEST_F(HeaderTest, TheSoundButtonMutesTheMusicAndSaves) {
    build();
    services().soundMaster.playBGM("vs");
    // The first press mutes: soundNg becomes 1, the button goes to frame 2 and the volume to 0.
    // The second press undoes all three.
    for (const bool off : {true, false}) {
        driver().tap("soundButton");
        EXPECT_EQ(services().so.getInt("soundNg"), off);
        EXPECT_EQ(bar.clip("soundButton").currentFrame(), off ? 2 : 1);
        EXPECT_EQ(platform().audio().last("VSBGM")->volume == 0, off);
    }
}

TEST_F(HeaderTest, TicketsAreCountedSpentExplainedAndLeftOutOfAReplay) {
    // 5 added and 2 spent leave 3, so the third ticket plays its animation, while the second stays
    // on frame 1 and the fourth, which is not held, on frame 17.
    services().myFileManager.increaseNTicketCount(5);
    services().myFileManager.decreaseNTicketCount(2);
    build().startUseOrep();
    EXPECT_TRUE(bar.clip("orep3").isPlaying());
    EXPECT_EQ(bar.clip("orep2").currentFrame(), 1);
    EXPECT_EQ(bar.clip("orep4").currentFrame(), 17);

    driver().tapAt(bar.node("orep2").localToGlobal({}));
    frames(12);
    driver().tap("VideoManual.okButton");
    EXPECT_FALSE(manual.visible());

    // Album mode must be set before the controller is built, because nothing but the constructor
    // runs on this second bar, and it alone has to hide the tickets.
    services().pro.isAlbumMode = true;
    display::Clip& replayBar = add("HeaderAnime").clip("headerMC");
    const HeaderController replay(services(), replayBar, settingCon, add("VideoManual"));
    EXPECT_FALSE(replayBar.node("orep1").visible() || replayBar.node("orepCountBack").visible());
}

TEST_F(HeaderTest, ThePlateJoinsTheHeaderWhereItLanded) {
    // Moved away from zero so that a plate which merely kept its old y under its new parent would
    // show up in the wrong place.
    header.setY(-80);
    HeaderController& con = build();
    con.setTitleImage(3);
    con.finishStartAnimeFunc = [this] { reported = true; };
    con.startStageNameAnime();
    EXPECT_EQ(framesUntil(reported), 49);
    EXPECT_EQ(plate.animationMC().parent(), &bar);
    EXPECT_EQ(plate.animationMC().localToGlobal({}).y, 362);
    EXPECT_THAT(heard(), ElementsAre("StartGongSound"));

    con.startFightAnime([this] { reported = true; });
    EXPECT_EQ(framesUntil(reported), 49);
    // heard() emptied the list above, so both gongs belong to the fight animation.
    EXPECT_THAT(heard(), ElementsAre("StartGongSound", "StartGongSound"));
    EXPECT_TRUE(driver().showsText("雨の駅前"));
}

TEST_F(HeaderTest, OpenFramesCloseInAndReport) {
    frameCon.startOpenHeadFoot();
    driver().waitUntil([&] { return frameCon.getIsOpenHeadFoot(); });
    EXPECT_FALSE(driver().shows("logButton") || driver().shows("TalkMC"));

    frameCon.startCloseHeadFoot([this] { reported = true; });
    framesUntil(reported);
    EXPECT_TRUE(driver().canTap("logButton"));

    frameCon.startCloseHeadFoot([this] { reported = true; });
    // Going straight to the closed state drops the closing under way together with its report, so
    // the flag must still be unset 20 frames later.
    frameCon.setCloseHeadFoot();
    frames(20);
    EXPECT_FALSE(reported);
}

TEST_F(HeaderTest, AHalfClosedFooterOpensFromFurtherOn) {
    // A footer standing on frame 81 or 87 starts to open from frame 54. Just outside that range,
    // on 80 and 88, it starts from 41.
    for (const auto& [pose, start] : {std::pair{80, 41}, {81, 54}, {87, 54}, {88, 41}}) {
        footer.gotoAndStop(pose);
        frameCon.startOpenHeadFoot();
        EXPECT_EQ(footer.currentFrame(), start) << pose;
        driver().waitUntil([&] { return frameCon.getIsOpenHeadFoot(); });
        // The top of the loop poses the footer only, so the header is put back here for the next
        // round.
        header.gotoAndStop(1);
    }
}

} // namespace
