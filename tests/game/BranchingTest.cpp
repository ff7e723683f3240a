/*
 * Plays small scripts through the real scene to check choices, rollbacks, escapes and results. A
 * script maps route numbers to rows and to the routes that may follow, and a route that can be
 * chosen begins with its option row. The tests act as a player would, reading lines, choosing and
 * tapping spots, and then look at what is shown, heard and saved. Lines have to be read in order,
 * because the choice or command after them comes only then.
 */
#include "PlayFixture.h"

namespace {

using Branching = PlayFixture;

TEST_F(Branching, OptionsAreSpokenConfirmedOrPassedOver) {
    Row detailed = option("くわしく言うとこうなる");
    // The options offer this short wording; the full text is what gets spoken once the choice is
    // confirmed.
    detailed.attr = "手短に";
    TestScript script{
        .routes = {{1, {{line("三択")}, {2, 3, 4}}},
                   {2, {{option("ひとつめ"), command("BAD", "1")}}},
                   {3, {{detailed, line("六択")}, {11, 12, 13, 14, 15, 16}}},
                   {4, {{option("みっつめ"), command("BAD", "1")}}},
                   {16, {{option("黙って進む", "selectNext"), line("進んだ"), command("BAD", "2")}}}}};
    // Fills the other five places, so that six options are offered at once.
    for (int route = 11; route < 16; ++route)
        script.routes[route] = {{option("はずれ"), command("BAD", "1")}};
    play(script);
    EXPECT_FALSE(driver().shows("rollbackButton"));

    read({"三択"});
    EXPECT_FALSE(driver().canTap("dummyTalkButton"));
    // After cancelButton the same option has to be open to choice again; after dummySelect its
    // full text is spoken.
    for (const char* answer : {"cancelButton", "dummySelect"}) {
        choose("手短に");
        driver().frames(12);
        driver().tap(answer);
    }
    read({"くわしく言うとこうなる", "六択"});
    EXPECT_TRUE(driver().shows("rollbackButton"));

    choose("黙って進む");
    expectLine("進んだ");
    tapWhenReady("logButton");
    driver().frames(8);
    EXPECT_TRUE(driver().showsText("俺 : くわしく言うとこうなる"));
    // An option marked "selectNext" is passed over: its text is neither spoken nor logged, and the
    // route goes on with the next row.
    EXPECT_FALSE(driver().showsText("黙って進む"));
}

/// Two choices, with the scene changing after each.
TestScript twoChoices() {
    // Route 1 leads to 2 or 3, and 2 leads to 4 or 5. Routes 1 and 2 set different backgrounds,
    // wipes and music, so it can be seen which of the two states a rollback has put back. Routes
    // 3, 4 and 5 end in a clear, a normal and a bad result.
    return {.routes = {{1,
                        {{line("始まり"), background("Test_Back", "fadeInOutBack"),
                          command("wipe", "show", "1"), line("第一問")},
                         {2, 3}}},
                       {2,
                        {{option("甲"), command("wipe", "close"), background("Stage1Back"),
                          line("第二問").withMusic("bgm3").withEffects(R"(["visibleChara", 2])")},
                         {4, 5}}},
                       {3, {{option("乙"), command("CLEAR", "1")}}},
                       {4,
                        {{option("丙"), command("showItem3", "1"),
                          line("行き止まり")
                              .withSound("loopinterphone")
                              .withMusic("stop")
                              .withEffects(R"(["slowMoveTo", 1, 0, 900])"),
                          command("NORMAL", "2")}}},
                       {5, {{option("丁"), command("BAD", "3")}}}}};
}

TEST_F(Branching, EachRollbackPutsBackTheSceneOfOneChoiceForOneTicket) {
    play(twoChoices());
    // Taken before a line has moved the character, to compare with after the rollback.
    const double playerX = clip("chara1").x();
    read({"始まり", "第一問"});
    choose("甲");
    read({"甲", "第二問"});
    choose("丙");
    read({"丙"});

    rollBack();
    expectLine("第二問");
    EXPECT_EQ(progress().getNTicketCount(), 4);
    EXPECT_TRUE(isPlaying("BGM3"));
    EXPECT_FALSE(driver().shows("Item1"));
    // Forgets the sounds so far. The line left behind by the rollback would ring and start a slow
    // move, and the 130 frames give a leftover of it time to show.
    platform().audio().forget();
    driver().frames(130);
    EXPECT_EQ(timesPlayed("InterphoneSound"), 0);
    EXPECT_EQ(clip("chara1").x(), playerX);

    // With the options open, and on a special ticket.
    progress().decreaseNTicketCount(4);
    // With the 4 ordinary tickets gone, the next rollback has to take one of the two special
    // tickets, which leaves 1.
    progress().increaseSPTicketCount(2);
    tapTalkArea();
    rollBack();
    expectLine("第一問");
    EXPECT_EQ(progress().getSPTicketCount(), 1);
    // The picture, the wipe, the second character and the music are those of route 1 again,
    // although route 2 had changed each of them.
    EXPECT_EQ(picture(), "Test_Back");
    EXPECT_TRUE(driver().shows("WipeImage1") && driver().shows("chara2") && isPlaying("VSBGM"));
    // There is no earlier choice to go back to, so the button has to vanish, and the options that
    // were open must be closed.
    EXPECT_FALSE(driver().shows("rollbackButton") || driver().shows("selectsPop"));

    tapWhenReady("logButton");
    driver().frames(8);
    // The pattern covers the whole text, so the answers taken back must be gone from the log too.
    EXPECT_THAT(driver().texts(),
                testing::Contains(testing::MatchesRegex("\\s*俺 : 始まり\\s*俺 : 第一問\\s*")));
    tapWhenReady("logView.closeButton");
    tapTalkArea();
    choose("乙");
    expectLine("乙");
}

TEST_F(Branching, ARollbackFromAResultLeadsToAnotherWithItsOwnBand) {
    play(twoChoices());
    read({"始まり", "第一問"});
    choose("甲");
    read({"甲", "第二問"});
    choose("丙");
    read({"丙", "行き止まり"});
    driver().waitFor("normalClearAnime");
    // The band shows the number given to the command: NORMAL "2" gives "結末2", and the CLEAR "1"
    // reached later gives "結末1".
    expectResult("normalView", "結末2");

    rollBack("normalView.videoRewardButton");
    expectLine("第二問");
    EXPECT_FALSE(driver().shows("normalView"));
    EXPECT_TRUE(driver().canTap("logButton"));
    rollBack();
    read({"第一問"});
    choose("乙");
    read({"乙"});
    driver().waitFor("clearAnime");
    expectResult("resultView", "結末1");
    // The normal clear stays saved although its result was rolled back, and the later clear is
    // saved beside it.
    EXPECT_TRUE(progress().getNormalClears(1));
    EXPECT_EQ(progress().getStagesStatus(1), StageStatus::CLEAR);
}

TEST_F(Branching, AChoiceAboutAnItemRollsBackToTheLineBeforeIt) {
    play({.routes = {{1, {{line("これは？"), command("showItem", "1")}, {2, 3}}},
                     {2, {{option("食べる"), command("BAD", "1")}}},
                     {3, {{option("返す"), command("BAD", "2")}}}}});
    // The second pass starts from where the first rollback landed, so it can read the line and
    // meet the item again only if that is the line before showItem.
    for (const char* answer : {"食べる", "返す"}) {
        read({"これは？"});
        driver().waitFor("Item1");
        tapTalkArea();
        choose(answer);
        expectLine(answer);
        rollBack();
    }
}

TEST_F(Branching, AnEscapeAnswersMissesAndPostersUntilASpotLeadsOn) {
    play({.routes = {{1, {{line("探そう"), command("escape"), line("どこかな")}, {2, 3}}},
                     {2, {{command("adView")}}},
                     {3, {{line("あった"), command("BAD", "1")}}}}});
    read({"探そう"});
    expectLine("どこかな");
    EXPECT_FALSE(driver().shows("chara1") || driver().shows("headerAnime") || driver().canTap("tapAria2"));
    // Until this line is tapped away, the spots of the picture cannot be touched.
    tapTalkArea();

    // The picture's third spot has no row.
    for (const char* nothing : {"missAria", "tapAria3"}) {
        tapWhenReady(nothing);
        // The answer has to be read to its end before another spot can be tapped.
        read({"ここには何もない"});
    }
    tapWhenReady("tapAria1");
    // Leaving the poster returns to the picture, so the search goes on with the next spot.
    tapWhenReady("myAppLinkView.retryButton");
    tapWhenReady("tapAria2");
    expectLine("あった");
    EXPECT_TRUE(driver().shows("chara1") && driver().canTap("logButton"));
    EXPECT_FALSE(driver().find("EscapeAria1"));
}

TEST_F(Branching, SpotsMayLeadToFurtherEscapesFadesAndResults) {
    play({.routes = {{1, {{line("探そう"), command("escape")}, {2, 9}}},
                     {2, {{command("specialEscape", "2")}, {9, 3}}},
                     {3,
                      {{command("wait", "3"), background("Test_Back", "fadeOutBack"), line("暗転のあと"),
                        command("specialEscape", "1")},
                       {4, 9}}},
                     {4, {{command("BAD", "2")}}},
                     {9, {{line("ちがう"), command("BAD", "1")}}}}});
    read({"探そう"});
    tapWhenReady("tapAria1");
    driver().waitUntilTappable("SpecialEscape2.tapAria1");
    // Drags the picture upwards before its second spot is tapped; the 48 frames let the movement
    // end first.
    driver().dragFrom({320, 1000}, {0, -800}, 24);
    driver().frames(48);
    driver().tap("SpecialEscape2.tapAria2");
    read({"暗転のあと"});
    // The mark is saved during play, without waiting for a result.
    EXPECT_TRUE(progress().getKiMarkFlg(2, 2));

    tapWhenReady("SpecialEscape1.tapAria1");
    expectResult("missView", "結末2");
    // The route behind this spot holds nothing but the command, so the result has to come without
    // a line being shown.
    EXPECT_FALSE(driver().shows("talkMC"));
}

TEST_F(Branching, WildTappingNeverStrandsThePlayer) {
    // Used in two routes, so that taps also land while a move is running and the script is waiting
    // for it.
    const Row hop = line("跳ぶ").withEffects(R"(["quickMoveTo", 1, 0, 157], ["waitAnimation"])");
    // Mixes commands that wait, fade, show items or open pictures, with options both spoken and
    // passed over, so that stray taps meet them in many combinations. The poster in route 5 leads
    // back to the escape.
    const TestScript script{
        .routes = {
            {1, {{line("問一")}, {2, 3, 4}}},
            {2, {{option("甲", "selectNext"), command("wait", "4"), command("escape")}, {5, 6, 7}}},
            {3, {{option("乙", "selectNext"), background("Test_Back", "fadeOutBack"), command("CLEAR", "1")}}},
            {4,
             {{option("丙"), command("showItem2", "1"), hop, command("showItem3", "1"), line("問二")}, {8, 9}}},
            {5, {{command("adView")}}},
            {6, {{background("Test_Back", "fadeInOutBack"), hop, command("RELEASE", "2", "13")}}},
            {7, {{command("NEXTSTAGE", "1_1_01"), command("wipe", "extend", "1"), line("次へ")}}},
            {8, {{option("丁", "selectNext"), command("BAD", "3")}}},
            {9, {{option("戊", "selectNext"), command("openHeadFoot", "3"), command("NORMAL", "4")}}}}};
    play(script);
    platform::Random& random = platform().random();
    for (int run = 0; run < 12; ++run) {
        // First until no result shows, then until the next one does.
        for (const bool wanted : {false, true}) {
            driver().waitUntil(
                [&] {
                    // The first half is needed because scene() is empty during a switch. An empty
                    // value also differs from PomriScene, and enter() would then be called in the
                    // middle of the switch.
                    if (scene() && scene() != SceneId::PomriScene)
                        enter();
                    // Adds a ticket at each step, so that a rollback hit by chance does not fail
                    // for want of one.
                    progress().increaseNTicketCount(1);
                    driver().tapAt({random.next() * 640, random.next() * 1020});
                    return driver().shows("endingInfo") == wanted;
                },
                "a result to come or go", 20000);
        }
    }
}

} // namespace
