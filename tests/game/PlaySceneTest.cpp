/*
 * Plays small scripts through the stage scene, from the curtain over prologue, rounds, choices and
 * escapes to a result, a replay or a skip. A script has a prologue and numbered routes; a route
 * holds its rows and the numbers of the routes that its options or spots lead to. The tests load a
 * script, enter or replay it, and follow the game by the lines it shows. Changes to progress or
 * flags belong between load() and the entry into the scene.
 */
#include "PlayFixture.h"

namespace {

using PlayScene = PlayFixture;

/// A choice, a second round and an escape on the way to a clear.
TestScript twoRounds() {
    // Route 1 offers 2 and 3. Option 2 loses with ending 1; option 3 marks ending 5 and goes on to
    // round 10, whose escape leads to 11 for a miss with ending 2 or to 12 for the clear with
    // ending 3.
    return {.prologue = {line("昔々"), background("Test_Back", "fadeInOutBack"), line("あるところに")},
            .routes = {
                {1, {{line("一回戦").withEffects(R"(["changeChara", 1, 1], ["changeChara", 2, 1])")}, {2, 3}}},
                {2, {{option("負ける"), command("BAD", "1")}}},
                {3,
                 {{option("勝つ"), command("NEXTSTAGE", "1_10_01", "5"), line("休憩"), command("NEXTROUND")},
                  {10}}},
                {10, {{line("二回戦"), command("specialEscape", "1")}, {11, 12}}},
                {11, {{line("はずれ"), command("BAD", "2")}}},
                {12, {{line("あたり"), command("CLEAR", "3")}}}}};
}

TEST_F(PlayScene, AStageIsPlayedFromTheTitleStaysClearedAndIsReplayedFromTheCollection) {
    load(twoRounds());
    tapWhenReady("startButton");
    waitForScene(SceneId::StageSelectScene);
    // Gives a pop-up time to appear. It may or may not come, and would cover the stage button.
    driver().frames(48);
    if (driver().canTap("videoRewardView.okButton"))
        driver().tap("videoRewardView.okButton");
    tapWhenReady("stageSelectButton");
    waitForScene(SceneId::PomriScene);
    EXPECT_TRUE(isPlaying("FilmSound"));
    driver().waitFor("curtainTitle");

    expectLine("昔々");
    // On the first visit the prologue cannot be skipped; the skip test marks the stage as entered
    // to get this button.
    EXPECT_FALSE(driver().shows("skipButton"));
    read({"昔々", "あるところに"});
    expectLine("一回戦");
    EXPECT_EQ(picture(), "Stage1Back");
    EXPECT_EQ(progress().getStagesStatus(1), StageStatus::NOT_CLEAR);
    EXPECT_GT(clip("chara1").x(), clip("chara2").x());
    tapTalkArea();
    choose("勝つ");
    read({"勝つ", "休憩", "二回戦"});
    // Ending 5 is already saved here, in the middle of the stage, by the NEXTSTAGE row.
    EXPECT_TRUE(progress().getEndStatus(1, 5));
    // The second spot takes the second of {11, 12}, so あたり and ending 3 follow.
    tapWhenReady("tapAria2");
    read({"あたり"});
    expectResult("resultView", "結末3");

    // Closing and loading again makes the check read the clear from the stored save, not from
    // memory.
    platform().close();
    load(twoRounds());
    EXPECT_EQ(progress().getStagesStatus(1), StageStatus::CLEAR);
    goTo(SceneId::CollectionScene);
    // Kept to compare at the end: leaving the replay must return to the same scene object, not to
    // a rebuilt one.
    const display::Node* collection = driver().find("CollectionScene");
    tapWhenReady("currentButtons.button3");
    driver().frames(12);
    tapWhenReady("commentView.replayButton");
    waitForScene(SceneId::PomriScene);
    // A replay starts after the prologue and picks its options itself, so 勝つ follows without
    // choose().
    read({"一回戦", "勝つ", "休憩", "二回戦"});
    // Even a tap on the miss area counts as the right spot in a replay, so あたり comes next.
    tapWhenReady("missAria");
    read({"あたり"});
    tapWhenReady("replayView.backButton");
    waitForScene(SceneId::CollectionScene);
    EXPECT_EQ(driver().find("CollectionScene"), collection);
}

/// A replay decides before the hidden story, and the hidden story before the curtain.
TEST_F(PlayScene, EachWayInOpensOnItsOwnStoryAndMusic) {
    // Ending 10 stands in routes 3 and 15. In stage 11 its replay takes the hidden story of route
    // 15 and opens with ひとりの夜; in stage 6 the same number opens with 本編.
    const struct {
        const char* what;
        int stageNo;
        bool hiddenOpen;
        int replayOf; ///< 0 for a visit from stage select.
        const char* firstLine;
        const char* music; ///< Nothing for silence.
    } cases[] = {
        {"the hidden story, while it is open", 11, true, 0, "ひとりの夜", nullptr},
        {"stage 11 while it is shut", 11, false, 0, "前置き", "FilmSound"},
        {"a replay of the hidden ending", 11, false, 10, "ひとりの夜", nullptr},
        {"a replay of another ending, while the hidden story is open", 11, true, 3, "本編", "VSBGM"},
        {"a replay of ending 10 of another stage", 6, false, 10, "本編", "VSOLDBGM"},
    };
    for (const auto& way : cases) {
        SCOPED_TRACE(way.what);
        load({.stageNo = way.stageNo,
              .routes = {{1, {{line("本編")}, {2, 3}}},
                         {2, {{option("三"), command("BAD", "3")}}},
                         {3, {{option("十"), command("BAD", "10")}}},
                         {15, {{line("ひとりの夜"), command("BAD", "10")}}}}});
        progress().setHiddenStageFlg(way.hiddenOpen);
        if (way.replayOf != 0)
            replay(way.replayOf);
        else
            enter();
        // Of the five ways in, just the one that opens on the prologue has a curtain.
        EXPECT_EQ(driver().shows("curtainView"), std::string_view(way.firstLine) == "前置き");
        EXPECT_FALSE(services().pro.isAlbumMode) << "the next visit is an ordinary one";
        expectLine(way.firstLine);
        EXPECT_FALSE(driver().shows("hartStageName")) << "the stage-name plate shows only with its banner";
        EXPECT_EQ(driver().shows("backButton"), way.replayOf != 0);
        // The null check comes first because a string_view must not be built from a null pointer.
        // For a silent case all three tracks must be still.
        for (const char* music : {"FilmSound", "VSBGM", "VSOLDBGM"})
            EXPECT_EQ(isPlaying(music), way.music && std::string_view(way.music) == music) << music;
    }
}

TEST_F(PlayScene, AReplaySavesNothingAndCanBeRepeatedOrLeft) {
    load(twoRounds());
    const auto progressNow = [&] {
        // std::tuple deduces plain value types, so a list returned by reference is copied and the
        // snapshot does not change with the save.
        return std::tuple(progress().getEndStatusList(1), progress().getStagesStatus(1),
                          progress().getKiMarkFlg(1, 1), progress().getAlreadyRead(1, "1_3_01"));
    };
    const auto before = progressNow();
    replay(2);
    EXPECT_FALSE(driver().shows("settingButton") || driver().shows("orep1"));
    read({"一回戦", "勝つ", "休憩"});
    expectLine("二回戦");
    EXPECT_FALSE(driver().shows("rollbackButton"));
    tapTalkArea();
    tapWhenReady("tapAria2"); // Wherever it lands, the tap picks the right spot.
    // In ordinary play the second spot would give あたり; the replay of ending 2 bends it to はずれ.
    read({"はずれ"});
    driver().waitForText("結末2");
    EXPECT_TRUE(clip("backButton").visible()); // After a miss it stays, under the dim layer.
    EXPECT_EQ(progressNow(), before);

    tapWhenReady("replayView.replayButton");
    // Let the old view go first, so that the line is looked for in the new run.
    driver().waitUntilGone("replayView");
    expectLine("一回戦");
    tapWhenReady("backButton");
    waitForScene(SceneId::CollectionScene);
}

TEST_F(PlayScene, ARoundThatNoRowLeadsToIsPlayedAndAReplayAtADeadEndGoesOn) {
    // Ending 5 is only ever marked on the way, and the second round hangs on nothing.
    play({.routes = {{1, {{line("一回戦"), command("NEXTSTAGE2", "1_10_01", "5"), line("休憩")}}},
                     {10, {{line("二回戦"), command("BAD", "1")}}}}});
    // Route 1 names no successor and no list contains 10, yet the tap after 休憩 must lead into the
    // second round.
    read({"一回戦", "休憩", "二回戦"});
    expectResult("missView", "結末1");

    replay(5);
    // Ending 5 is marked right after the first line, so the replay is over there and does not
    // reach 休憩.
    read({"一回戦"});
    driver().waitForText("結末5");

    // Here the number on the first round's last line draws the replay as far as that line.
    load({.routes = {{1,
                      {{line("一回戦"),
                        command("NEXTSTAGE", "1_10_01"),
                        {.kind = "serif", .body = "休憩", .attr = "1"}}}},
                     {10, {{line("二回戦"), command("BAD", "1")}}}}});
    replay(1);
    // The first round runs out without a result, so the replay has to go on into route 10, where
    // BAD gives ending 1.
    read({"一回戦", "休憩", "二回戦"});
    driver().waitForText("結末1");
}

TEST_F(PlayScene, AnEscapeBetweenTwoRoundsStillEndsInTheNextRound) {
    for (const bool lineOverPicture : {false, true}) {
        SCOPED_TRACE(lineOverPicture ? "a line over the picture" : "straight to the spots");
        // The escape is either the last row of the round or has one more line after it, read while
        // the picture is up.
        std::vector<Row> firstRound{line("一回戦"), command("NEXTSTAGE2", "1_10_01", "5"), line("休憩"),
                                    command("escape")};
        if (lineOverPicture)
            firstRound.push_back(line("どこかな"));
        // Neither 2 nor 3 ends in a result or names a next round. The way to 10 comes from the
        // NEXTSTAGE2 row before the escape.
        play({.routes = {{1, {firstRound, {2, 3}}},
                         {2, {{line("はずれ")}}},
                         {3, {{line("あたり")}}},
                         {10, {{line("二回戦"), command("BAD", "1")}}}}});
        read({"一回戦", "休憩"});
        if (lineOverPicture)
            read({"どこかな"});
        tapWhenReady("tapAria2");
        read({"あたり"});
        expectLine("二回戦");
    }
}

TEST_F(PlayScene, ASkipEndsAllThatThePrologueHasStarted) {
    // Each row is still busy when the skip comes: waiting, animating, typing slowly or fading.
    const std::vector<Row> slowRows{
        command("wait", "60"),
        command("backgroundFrame", "2", "60"),
        command("wipe", "extend", "1"),
        command("showItem", "1"),
        {.kind = "serif", .body = "ゆっくり打たれる長い台詞", .attr = "20"},
        {.kind = "background", .attr = "longFadeOutBack", .attr2 = "deep", .background = "Test_Back"},
    };
    for (const Row& slow : slowRows) {
        SCOPED_TRACE(slow.kind);
        // The rows before the slow one leave a wipe, a looping sound and a moved character behind,
        // which the skip must clear as well. The sound gatan after it would betray a prologue that
        // runs on.
        load({.prologue = {command("wipe", "show", "1"),
                           line("昔々").withSound("loopinterphone").withEffects(R"(["moveTo", 3, 0, 320])"),
                           slow, line("続き").withSound("gatan")},
              .routes = {{1, {{line("本編"), line("その次"), command("BAD", "1")}}}}});
        // A stage already entered offers the skip button.
        progress().setStagesStatus(1, StageStatus::NOT_CLEAR);
        enter();
        read({"昔々"});
        // Three frames let the slow row begin, so the skip meets it halfway.
        driver().frames(3);
        driver().tap("skipButton");
        // Forget what was played up to the tap; from here on the gong of the first round must be
        // the single sound.
        platform().audio().forget();

        expectLine("本編");
        // Longer than the 60 frames of the waits above, so a timer that survived the skip would
        // have fired by now.
        driver().frames(130);
        EXPECT_TRUE(driver().showsText("本編") && driver().canTap("logButton"));
        EXPECT_EQ(picture(), "Stage1Back");
        EXPECT_THAT(platform().audio().played(), testing::ElementsAre("StartGongSound"));
        for (const char* leftover :
             {"skipButton", "wipeView", "showItemPop", "fadeView", "chara3", "curtainView"})
            EXPECT_FALSE(driver().shows(leftover)) << leftover;
    }
}

TEST_F(PlayScene, APrologueMayEndWithTheFramesOpen) {
    load({.prologue = {command("openHeadFoot", "20"), line("昔々")},
          .routes = {{1, {{line("本編"), command("BAD", "1")}}}}});
    enter();
    read({"昔々"});
    // No row closes the frames again, so the start of the round has to do it before the log button
    // can be reached.
    expectLine("本編");
    EXPECT_TRUE(driver().canTap("logButton"));
}

TEST_F(PlayScene, ASuspensionHoldsTheCurtainAndAWait) {
    load({.prologue = {command("wait", "40"), line("昔々")},
          .routes = {{1, {{line("本編"), command("BAD", "1")}}}}});
    enter();
    const int frame = clip("curtainView").currentFrame();
    platform().deactivate();
    driver().millis(5000);
    EXPECT_EQ(clip("curtainView").currentFrame(), frame);
    platform().activate();
    // What is left of the curtain up to 104, then the 40 frames of the wait and one more. Stopped
    // at frame 4, it would take 100 + 41 = 141; the five seconds away add nothing.
    EXPECT_EQ(driver().waitFor("talkMC"), 104 - frame + 41);
}

TEST_F(PlayScene, ATallDisplayMovesTheFramesApart) {
    options.device = {.manufacturer = "Android", .screen = {1080, 2340}};
    play(twoRounds());
    // Half of the extra height, rounded up: 301 would give 151.
    const int extra = (services().settings.extraHeight() + 1) / 2;
    // The header moves by 80 at this height while the footer takes the full half. With 80 or less
    // the two could not be told apart.
    ASSERT_GT(extra, 80);
    EXPECT_EQ(clip("headerAnime").y(), -80);
    EXPECT_EQ(clip("footerAnime").y(), extra);
    EXPECT_EQ(clip("talkMC").y(), 630 + extra);
    // Lines and options must still be within reach of a finger after the shift.
    read({"一回戦"});
    choose("負ける");
    expectLine("負ける");
}

} // namespace
