/*
 * Checks how each kind of talk row behaves when a stage is played: which rows wait for a tap,
 * which run on by themselves, and what they change on the stage or in the sound. talk() turns a
 * list of rows into a script, and the tests step through it with read, which takes the player past
 * a line, or with expectLine, which leaves the line standing. Most checks therefore look at the
 * state just after a read, when the next row has already begun.
 */
#include "PlayFixture.h"
#include "display/TextField.h"

namespace {

using StoryRows = PlayFixture;

TestScript talk(std::vector<Row> rows, int stageNo = 1) {
    // A result row closes the route, so the last line given by a test still has something to lead
    // to.
    rows.push_back(command("BAD", "1"));
    return {.stageNo = stageNo, .routes = {{1, {std::move(rows)}}}};
}

TEST_F(StoryRows, ATapIsHeldBackThenCompletesTheLineThenGoesOn) {
    const std::string longLine = "この台詞はとても長いので、打ち終わるまでに時間がかかる。";
    play(talk({line(longLine), line("二行目")}));
    driver().tap("dummyTalkButton");
    // The first tap comes too soon after the start and must have no effect; the one after nine
    // frames completes the line.
    EXPECT_FALSE(driver().showsText(longLine));

    driver().frames(9);
    driver().tap("dummyTalkButton");
    EXPECT_TRUE(driver().showsText(longLine));
    // Completing a line is silent. The button sound belongs to the tap that goes on, as the count
    // of 1 below shows.
    EXPECT_EQ(timesPlayed("Button1Sound"), 0);

    driver().tap("dummyTalkButton");
    expectLine("二行目");
    EXPECT_EQ(timesPlayed("Button1Sound"), 1);
}

TEST_F(StoryRows, RowsThatNeedNoTapRunOnToTheNextLine) {
    const std::vector<Row> silentRows{
        command("kanojoChange", "3"),
        command("openHeadFoot"),
        command("closeHeadFoot"),
        command("openHeadFoot", "5"),
        background("", "frameChange"),
        background("", "backFramePlay"),
        background("Test_Back"),
        background("Stage1Back", "fadeInOutBack"),
        background("Test_Back", "replaceFade"),
        command("backgroundFrame", "2", "3"),
        command("backgroundPlay", "1"),
        command("wipe", "nonsense"),
        command("wipe", "show", "1"),
        command("wipe", "shink", "1"),
    };
    // Each silent row is followed by a line named after its kind and attribute, so the wipe row
    // with "nonsense" is followed by "wipenonsenseのあと". The names are all different, and a row
    // that stops the story is named by the line that fails to come.
    std::vector<Row> rows{line("最初")};
    for (const Row& row : silentRows)
        rows.insert(rows.end(), {row, line(row.kind + row.attr + "のあと")});
    play(talk(rows));

    read({"最初"});
    for (const Row& row : silentRows)
        read({row.kind + row.attr + "のあと"});
    // Stage1Back was shown in between, so this also proves that the last row, replaceFade, changed
    // the picture.
    EXPECT_EQ(picture(), "Test_Back");
    EXPECT_TRUE(driver().find("chara2.Chara2_3"));
}

TEST_F(StoryRows, AWaitHidesTheTalkForItsFrames) {
    play(talk({line("前"), command("wait", "24"), line("後")}));
    read({"前"});
    EXPECT_FALSE(driver().canTap("dummyTalkButton"));
    // The wait of 24 frames ends on a count of 25.
    EXPECT_EQ(driver().waitFor("talkMC"), 25);
    expectLine("後");
}

TEST_F(StoryRows, SoundAndMusicCellsPlayRepeatAndStop) {
    play(talk({line("一"), line("二").withSound("loopinterphone").withMusic("bgm3"),
               line("三").withSound("stopLoop").withMusic("stopFade"), line("四").withSound("ringing")}));
    EXPECT_TRUE(isPlaying("VSBGM"));
    read({"一"});
    // Reading "一" has started the row of "二", whose looping sound has come round a second time
    // after 121 frames.
    driver().frames(121);
    EXPECT_EQ(timesPlayed("InterphoneSound"), 2);
    EXPECT_TRUE(isPlaying("BGM3"));

    read({"二"});
    driver().frames(250);
    // The row of "三" stopped the loop, so 250 more frames add no third play, and the music has
    // faded out by then.
    EXPECT_EQ(timesPlayed("InterphoneSound"), 2);
    EXPECT_FALSE(isPlaying("BGM3"));

    read({"三"});
    EXPECT_TRUE(isPlaying("RingingSound"));
    tapWhenReady("settingButton");
    tapWhenReady("settingView.stageSelectButton");
    waitForScene(SceneId::StageSelectScene);
    // Leaving the scene must silence a sound that no row has stopped.
    EXPECT_FALSE(isPlaying("RingingSound"));
}

TEST_F(StoryRows, AnItemWaitsForATapAndALinkItemTurnsWithEachLine) {
    play(talk({line("前"), command("showItem", "1"), line("後"), command("showItem3", "1"), line("一枚目"),
               line("二枚目"), line("三枚目"), line("しまった")}));
    read({"前"});
    // The item needs a count of 25 before it takes a tap, and the talk window stays hidden
    // meanwhile.
    EXPECT_EQ(driver().waitUntilTappable("dummyTalkButton"), 25);
    EXPECT_TRUE(driver().shows("Item1"));
    EXPECT_FALSE(driver().shows("talkMC"));
    tapTalkArea();
    expectLine("後");
    EXPECT_FALSE(driver().shows("Item1"));
    tapTalkArea();

    int frame = 0;
    for (const char* text : {"一枚目", "二枚目", "三枚目"}) {
        expectLine(text);
        EXPECT_TRUE(driver().shows("Item1"));
        // The item turns to frames 1, 2 and 3 with the three lines, and is gone at the fourth. The
        // macro evaluates its arguments once, so the increment is counted once.
        EXPECT_EQ(clip("Item1").currentFrame(), ++frame);
        tapTalkArea();
    }
    expectLine("しまった");
    EXPECT_FALSE(driver().shows("Item1"));
}

TEST_F(StoryRows, AnItemMayKeepItsLineForAfterwardsAndABigLineComesAlone) {
    play(talk({line("前"),
               command("showItem2", "1"),
               line("これだ"),
               {.kind = "serifBig", .body = "何"},
               line("小声")}));
    read({"前"});
    driver().waitUntilTappable("dummyTalkButton");
    EXPECT_TRUE(driver().shows("Item1"));
    EXPECT_FALSE(driver().shows("talkMC"));
    tapTalkArea();
    read({"これだ"});

    // Reads both fields afresh at each call. The big and the small text share one window, and each
    // must be empty while the other is in use.
    const auto texts = [&] {
        const display::Clip& window = clip("talkMC");
        return std::vector{window.text("talkText").text(), window.text("bigTalkText").text()};
    };
    expectLine("何");
    EXPECT_THAT(texts(), testing::ElementsAre("", "何"));
    tapTalkArea();
    expectLine("小声");
    EXPECT_THAT(texts(), testing::ElementsAre("小声", ""));
}

TEST_F(StoryRows, TheChatStagePostsLinesAndStamps) {
    Row reply = line("こんばんは", 2);
    reply.attr2 = "6";
    TestScript script = talk(
        {line("起きてる？"), reply, {.kind = "wait", .attr = "5", .attr2 = "3", .attr3 = "4"}, line("……")}, 11);
    // talk() adds only route 1, so the hidden story's route is put in by hand.
    script.routes[15] = {{line("ひとりの夜"), command("BAD", "10")}};
    // Loading and entering are separate steps here, because the clip library and startDash have to
    // be changed before the scene is entered.
    load(script);
    services().library.addClips(R"({"Stage11Back": {"children": [{"name": "lime", "clip": "Lime"}]}})");
    services().pro.startDash = true;
    enter();

    read({"起きてる？"});
    expectLine("こんばんは");
    // The frames follow the speakers, 1 and 2, and the icon takes its frame from attr2, here 6.
    EXPECT_EQ(std::pair(clip("talk1").currentFrame(), clip("talk2").currentFrame()), std::pair(1, 2));
    EXPECT_EQ(clip("icon2").currentFrame(), 6);
    tapTalkArea();
    // The wait row's attr2 and attr3 set the reply's frame to 3 and its icon to 4.
    EXPECT_EQ(std::pair(clip("talk2").currentFrame(), clip("icon2").currentFrame()), std::pair(3, 4));
}

TEST_F(StoryRows, InTheLastStageThePlayerDressesForTheHeroine) {
    const auto meet = [](int heroine) {
        // The change of heroine travels in the third attribute of a background row that names no
        // picture.
        return Row{.kind = "background", .attr3 = "kanojoChange_" + std::to_string(heroine)};
    };
    play(talk({line("誰に会う"), meet(4), line("祭り"), meet(9), line("病院")}, 14));
    read({"誰に会う"});
    EXPECT_TRUE(driver().find("chara2.Chara2_4") && driver().find("chara1.Chara1Fes"));
    read({"祭り"});
    EXPECT_TRUE(driver().find("chara2.Chara2_9") && driver().find("chara1.Chara1Fes"));
}

TEST_F(StoryRows, AnAdvertRowGoesOnWhereItSays) {
    // "1_2_01" is the name that stageFile gives to the first row of route 2 in stage 1. The row
    // after the advert in route 1 must be passed over.
    TestScript script = talk({line("宣伝です"), command("adView", "1_2_01"), line("通らない")});
    script.routes[2] = {{line("おかえり"), command("BAD", "2")}};
    play(script);
    read({"宣伝です"});
    tapWhenReady("myAppLinkView.retryButton");
    expectLine("おかえり");
}

} // namespace
