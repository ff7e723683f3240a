/*
 * Plays short scripts up to their result row and checks the view that follows. endingWith builds
 * each script, and the fixture plays it, reads its lines and looks into the result view. Progress
 * saved by one ending stays in force for the rest of the test, so a second pass through the same
 * ending, or a new visit to the stage, is expected to differ from the first.
 */
#include "PlayFixture.h"
#include "adverts/AdManager.h"

namespace {

using Results = PlayFixture;

TestScript endingWith(Row result, int stageNo = 1) {
    TestScript script{.stageNo = stageNo, .routes = {{1, {{line("最後の台詞"), std::move(result)}}}}};
    // This stage needs a second way in: once the hidden story is open, entering the stage starts
    // at route 15 and not at route 1.
    if (stageNo == script::HIDDEN_STORY_STAGE)
        script.routes[15] = {{line("ひとりの夜"), command("BAD", "10")}};
    return script;
}

struct Kind {
    const char* word;
    // Null for a result that has no band; the test then waits for the view itself.
    const char* band;
    const char* view;
    const char* sound;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is named by its word and
// not by a dump of its pointers.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.word;
}

class EachResult : public PlayFixture, public testing::WithParamInterface<Kind> {};

TEST_P(EachResult, ShowsItsViewIgnoresTalkTapsAndOffersARetry) {
    const Kind kind = GetParam();
    play(endingWith(command(kind.word, "7", "13")));
    read({"最後の台詞"});
    // With a band, the band must be there at a count of 2; without one, the view itself takes 73.
    EXPECT_EQ(driver().waitFor(kind.band ? kind.band : kind.view), kind.band ? 2 : 73);
    const std::string retry = std::string(kind.view) + ".retryButton";
    tapWhenReady(retry); // Still on its way in.
    expectResult(kind.view, "No.007");
    EXPECT_EQ(timesPlayed(kind.sound), 1);
    EXPECT_TRUE(driver().shows(std::string(kind.view) + ".newAnime"));
    EXPECT_TRUE(progress().getEndStatus(1, 7));

    // A tap on the talk area must not bring the talk back while the result is up, even 100 frames
    // later.
    driver().tapAt({320, 450});
    driver().frames(100);
    EXPECT_FALSE(driver().shows("talkMC") || driver().canTap("logButton"));

    driver().tap(retry);
    driver().waitUntilGone(kind.view);
    waitForScene(SceneId::PomriScene);
    EXPECT_FALSE(driver().shows("curtainView"));
    read({"最後の台詞"});
    expectResult(kind.view, "結末7");
    // The first pass already saved ending 7, so the same ending no longer counts as new.
    EXPECT_FALSE(driver().shows(std::string(kind.view) + ".newAnime"));
}

INSTANTIATE_TEST_SUITE_P(, EachResult,
                         testing::Values(Kind{"CLEAR", "clearAnime", "resultView", "ClearSound"},
                                         Kind{"NORMAL", "normalClearAnime", "normalView", "ClearNormal"},
                                         Kind{"RELEASE", "secretClearAnime", "releaseView", "ClearNormal"},
                                         Kind{"BAD", nullptr, "missView", "FinishGongSound"},
                                         Kind{"DRAW", nullptr, "missView", "FinishGongSound"}));

TEST_F(Results, TheAdvertMakesWayForEachPopUpAndComesBack) {
    play(endingWith(command("CLEAR", "3")));
    services().adManager.checkOKFlg = true;
    const adverts::Ad& advert = services().ad_rectan_540;
    read({"最後の台詞"});
    expectResult("resultView", "結末3");

    struct PopUp {
        const char* button;
        const char* text;
        const char* close;
    };
    for (const PopUp& pop :
         {PopUp{"resultView.commentButton", "講評3", "commentView.closeButton"},
          PopUp{"resultView.shareButton", "No.003結末3", "SharePop.toClose"},
          PopUp{"resultView.videoRewardButton", "チケット", "videoRewardView.closeButton"}}) {
        EXPECT_TRUE(advert.StartFlg()) << pop.button;
        tapWhenReady(pop.button);
        driver().waitForText(pop.text);
        EXPECT_FALSE(advert.StartFlg()) << pop.button;
        tapWhenReady(pop.close);
        // Polled rather than checked at once, because the advert may return some frames after the
        // tap on the close button.
        driver().waitUntil([&] { return advert.StartFlg(); }, pop.close);
    }
    tapWhenReady("resultView.stageButton");
    waitForScene(SceneId::StageSelectScene);
    EXPECT_FALSE(advert.StartFlg());
}

TEST_F(Results, AClearOfTheLastStageShowsTheHeroineOfItsEnding) {
    play(endingWith(command("CLEAR", "7"), 14));
    read({"最後の台詞"});
    driver().waitFor("clearAnime");
    EXPECT_EQ(clip("clearAnime.kanojo").currentFrame(), 2);
    expectResult("resultView", "結末7");
    EXPECT_EQ(clip("resultView.kanojo").currentFrame(), 2);
    EXPECT_FALSE(driver().shows("resultView.getanim"));
}

TEST_F(Results, TheNinthEndingOfTheChatOpensTheHiddenStoryUntilItIsSeen) {
    play(endingWith(command("BAD", "9"), 11));
    // Endings 1 to 8 are marked by hand, so that ending 9, reached by playing, completes the nine
    // that open the hidden story.
    for (int endNo = 1; endNo < 9; ++endNo)
        progress().setEndstatus(11, endNo);
    read({"最後の台詞"});
    expectResult("missView", "結末9");
    EXPECT_TRUE(progress().getHiddenStageFlg());

    enter();
    EXPECT_FALSE(driver().canTap("logButton") || isPlaying("VSBGM"));
    read({"ひとりの夜"});
    expectResult("missView", "結末10");
    EXPECT_FALSE(progress().getHiddenStageFlg());

    // The flag is down again after ending 10, yet a replay of that ending must still reach the
    // hidden line.
    replay(10);
    expectLine("ひとりの夜");
}

TEST_F(Results, AStoryThatEndsWithoutAResultStartsOver) {
    play(endingWith(command("NOTCLEAR")));
    read({"最後の台詞"});
    driver().frames(24);
    tapTalkArea();
    expectLine("最後の台詞");
    EXPECT_TRUE(driver().canTap("logButton"));
}

} // namespace
