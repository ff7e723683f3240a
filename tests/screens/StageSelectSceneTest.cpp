/*
 * Checks the stage select: turning pages, the list of stages, the openings played after a clear,
 * the rules that unlock special stages, and the pop-ups laid over the page. Tests write progress
 * first and then visit, because the scene reads the last stage and any pending opening on entry.
 * An opening may play a stamp, slide to another page and reveal its name, so tests either wait it
 * out or act at a chosen moment within it. Most end by starting the page's stage, which proves
 * that the page shown is also the one that plays.
 */
#include "MenuFixture.h"

#include "adverts/AdManager.h"
#include "platform/DeviceKind.h"
#include "save/MySqlLite.h"
#include "script/Pro.h"

namespace {

class StageSelect : public MenuFixture {
protected:
    void visit() { goTo(SceneId::StageSelectScene); }
    // Overwrites the status of these stages, so a test that also needs a cleared stage marks it
    // afterwards.
    void openUpTo(int lastStageNo) {
        for (int stageNo = 1; stageNo <= lastStageNo; ++stageNo)
            progress().setStagesStatus(stageNo, StageStatus::YET_ENTER);
    }
    // The scene opens on the page of the last stage played, which makes any page reachable without
    // arrows.
    void visitPage(int stageNo) {
        progress().setLastStageNo(stageNo);
        visit();
    }
    /// Writes what the result of a first clear writes.
    void clear(int stageNo, int opened) {
        progress().setLastStageNo(stageNo);
        progress().setNeedNewStageAnime(opened);
        progress().setStagesStatus(opened, StageStatus::YET_ENTER);
        progress().setStagesStatus(stageNo, StageStatus::CLEAR);
    }
    bool isOpen(int stageNo) { return progress().getStagesStatus(stageNo) != StageStatus::NOT_ENTER; }
    bool showsPage(int stageNo) {
        // Compares whole texts, so page 13 does not pass for page 1.
        return testing::Value(driver().texts(), testing::Contains("STAGE " + std::to_string(stageNo)));
    }
    // Much longer than settle(), as stamp, slide and reveal run one after the other.
    void waitOutTheOpening() { driver().frames(200); }
    /// Taps the page and answers the stage that starts.
    int play() {
        // The plain driver tap is used because waitForScene() does the waiting.
        driver().tap("stageSelectButton");
        waitForScene(SceneId::PomriScene);
        return services().pro.selectedStageNo;
    }
};

TEST_F(StageSelect, ArrowsTurnPagesAndOnlyAnOpenPageStarts) {
    openUpTo(2);
    visit();
    EXPECT_FALSE(driver().shows("leftArrow"));

    driver().tap("rightArrow");
    // Five frames in, the page is still sliding. The second arrow must not skip to page 3, and the
    // tap on the page must not start a stage.
    driver().frames(5);
    driver().tap("rightArrow");
    tap("stageSelectButton");
    ASSERT_EQ(scene(), SceneId::StageSelectScene);
    EXPECT_TRUE(showsPage(2));

    tap("rightArrow");
    // Stage 3 is locked: its page names the stage to clear first and keeps its own title back.
    EXPECT_TRUE(driver().showsText("ステージ2を"));
    EXPECT_FALSE(driver().showsText("雨の駅前"));
    tap("stageSelectButton");
    EXPECT_EQ(timesPlayed("decide"), 0);

    tap("leftArrow");
    EXPECT_FALSE(driver().shows("releaseDetail"));
    EXPECT_EQ(play(), 2);
    EXPECT_EQ(progress().getLastStageNo(), 2);

    visitPage(14);
    EXPECT_FALSE(driver().shows("rightArrow"));
}

TEST_F(StageSelect, AClearIsStampedAndLeadsToTheNewStage) {
    clear(1, 2);
    visit();
    EXPECT_TRUE(clip("currentStageImage.clearMark").isPlaying());
    // A tap during the stamp must not use up the pending opening; the number goes back to 0 only
    // once the reveal has played.
    driver().tap("stageSelectButton");
    EXPECT_EQ(progress().getNeedNewStageAnime(), 2) << "leaving during the stamp keeps it pending";

    driver().waitUntil([&] { return showsPage(2); });
    EXPECT_FALSE(driver().showsText("閉館前の図書館")) << "the title is secret until the reveal";
    waitOutTheOpening();
    EXPECT_TRUE(driver().showsText("閉館前の図書館"));
    EXPECT_EQ(timesPlayed("clear2"), 1);
    EXPECT_EQ(timesPlayed("newStage"), 1);
    EXPECT_EQ(progress().getNeedNewStageAnime(), 0);
    EXPECT_EQ(play(), 2);
}

TEST_F(StageSelect, EveryPendingOpeningEndsOnAPlayablePage) {
    // In release and newStage, 0 means nothing pending. A release plays before a new stage, and
    // each reveals once: from page 3, release 2 and new stage 1 end on page 1 after two reveals.
    const struct {
        const char* what;
        int lastPlayed, release, newStage, ends, reveals;
    } cases[] = {
        {"no stamp to play", 2, 0, 3, 3, 1},
        {"no distance", 1, 0, 1, 1, 1},
        {"backward", 4, 0, 2, 2, 1},
        {"a release, then back to a cleared page", 3, 2, 1, 1, 2},
        {"a release of the new stage itself", 1, 3, 3, 3, 2},
        {"a release alone", 1, 4, 0, 4, 1},
    };
    openUpTo(4);
    progress().setStagesStatus(1, StageStatus::CLEAR);
    for (const auto& pending : cases) {
        SCOPED_TRACE(pending.what);
        progress().setNeedNewReleaseAnime(pending.release);
        progress().setNeedNewStageAnime(pending.newStage);
        // Empties the log of sounds, so that every case counts its own reveals.
        platform().audio().forget();
        visitPage(pending.lastPlayed);
        waitOutTheOpening();
        EXPECT_EQ(timesPlayed("newStage"), pending.reveals);
        EXPECT_EQ(progress().getNeedNewStageAnime() + progress().getNeedNewReleaseAnime(), 0);
        EXPECT_TRUE(showsPage(pending.ends));
        EXPECT_EQ(play(), pending.ends);
    }
}

TEST_F(StageSelect, SpecialStagesOpenOneAVisitInTheirOrder) {
    // These endings meet the conditions of stages 6, 9, 12 and 13, yet none opens until the stage
    // before it is cleared as well.
    for (const auto& [stageNo, endNo] : {std::pair{5, 1}, {8, 17}, {3, 3}, {4, 5}, {5, 15}, {10, 14}, {12, 9}})
        progress().setEndstatus(stageNo, endNo);
    visit();
    EXPECT_FALSE(isOpen(6) || isOpen(9) || isOpen(12) || isOpen(13)) << "each needs the stage before it";

    progress().setNormalClears(5, true);
    progress().setNormalClears(8, true);
    progress().setStagesStatus(11, StageStatus::CLEAR);
    // One stage opens per visit even when several are ready. Clearing 12 readies 13, which then
    // goes ahead of 9, although 9 has been ready since the first round. The check before each
    // visit would catch two opening together.
    for (const int stageNo : {6, 12, 13, 9}) {
        ASSERT_FALSE(isOpen(stageNo));
        visit();
        EXPECT_TRUE(driver().shows("NewStageNameAnime"));
        EXPECT_EQ(play(), stageNo);
        progress().setStagesStatus(stageNo, StageStatus::CLEAR);
    }
}

TEST_F(StageSelect, TheLastStageOpensAtTheNumberThatItsPageNames) {
    // Stages 1 to 12 hold 151 endings, so this stops at the fourth of stage 13, one short of the
    // 156 on the page.
    seeEndings(155);
    visitPage(14);
    EXPECT_FALSE(isOpen(14));
    EXPECT_TRUE(driver().showsText("156個"));

    seeEndings(156);
    // Entering on page 1 shows that the scene moves to the newly opened stage by itself.
    visitPage(1);
    EXPECT_EQ(play(), 14);
}

TEST_F(StageSelect, ASecretClearShowsTheLockedStageWithItsChecksAndHints) {
    progress().setEndstatus(10, 14);
    // A release reveals the name of stage 13 but does not open it, so its conditions remain on
    // view.
    progress().setNeedNewReleaseAnime(13);
    visit();
    waitOutTheOpening();
    EXPECT_TRUE(driver().showsText("ヨルベの恋"));
    EXPECT_FALSE(isOpen(13));
    EXPECT_EQ(clip("check1").currentFrame(), 1);
    // Frame 2 is the fulfilled state. Of the three conditions only the middle one, ending 10-14,
    // has been met.
    EXPECT_EQ(clip("check2").currentFrame(), 2);
    EXPECT_EQ(clip("check3").currentFrame(), 1);

    for (const auto& [stageNo, hint] :
         {std::pair{13, "舞台裏"}, {12, "くじ引き"}, {9, "冷蔵庫"}, {6, "一緒に歌"}}) {
        visitPage(stageNo);
        tap("toHint");
        EXPECT_TRUE(driver().showsText(hint));
        tap("hintPop.closeButton");
        EXPECT_FALSE(driver().shows("hintPop"));
    }
}

TEST_F(StageSelect, MarksFollowWhatAStageOffersAndWhatWasEarned) {
    openUpTo(12);
    progress().setNormalClears(5, true);
    progress().setSecretClears(12, true);
    const auto mark = [&](const std::string& name) -> display::Clip& {
        return clip("currentStageImage." + name);
    };

    visitPage(5);
    // Frame 1 is a mark that was earned and frame 29 one still to be earned; stage 5 has just its
    // normal clear.
    EXPECT_EQ(mark("clearMark").currentFrame(), 29);
    EXPECT_EQ(mark("normalMark").currentFrame(), 1);
    EXPECT_EQ(mark("secretMark").currentFrame(), 29);
    const double normalX = mark("normalMark").x();

    visitPage(12);
    EXPECT_FALSE(mark("normalMark").visible());
    EXPECT_EQ(mark("secretMark").currentFrame(), 1);
    // Stage 12 offers no normal clear, so the secret mark moves into the place where page 5 has
    // the normal one.
    EXPECT_EQ(mark("secretMark").x(), normalX);

    visitPage(13);
    EXPECT_FALSE(mark("clearMark").visible() || mark("normalMark").visible() || mark("secretMark").visible());
}

TEST_F(StageSelect, TheLoginBonusComesOnceADay) {
    progress().decreaseNTicketCount(4);
    visit();
    EXPECT_FALSE(driver().shows("videoRewardPop"));

    // A full day on the wall clock makes the bonus due; the visit before it and the one after it
    // on the same day must stay without it.
    platform().clock().skipWallSeconds(24 * 60 * 60);
    visit();
    EXPECT_TRUE(driver().showsText("ログインボーナス"));
    EXPECT_EQ(progress().getNTicketCount(), 5);
    EXPECT_FALSE(driver().canTap("stageSelectButton"));
    tap("okButton");
    EXPECT_TRUE(driver().canTap("stageSelectButton"));

    visit();
    EXPECT_FALSE(driver().shows("videoRewardPop"));
}

TEST_F(StageSelect, TheReviewQuestionWaitsForAServerAndLiesUnderTheBonus) {
    services().so.data["review"] = 1;
    visit();
    EXPECT_FALSE(driver().shows("reviewPop1"));

    // The question needs the server check. With the bonus due on the same visit, it can be tapped
    // only after the bonus is closed.
    services().adManager.checkOKFlg = true;
    platform().clock().skipWallSeconds(24 * 60 * 60);
    visit();
    tap("videoRewardView.okButton");
    EXPECT_TRUE(driver().canTap("reviewPop1"));
}

TEST_F(StageSelect, ATallDisplaySpreadsTheBands) {
    options.device = platform::describeDevice(platform::DeviceKind::Android, {640, 1420});
    // The device is read at the start, so the game has to begin again to take on the tall display.
    // The bands are checked on the title and on the stage select.
    begin();
    EXPECT_EQ(clip("headerMC").y(), -80);
    EXPECT_EQ(clip("footerMC").y(), 150);
    visit();
    EXPECT_EQ(clip("headerMC").y(), -80);
    EXPECT_EQ(clip("footerMC").y(), 150);
    EXPECT_EQ(play(), 1);
}

TEST_F(StageSelect, TheHiddenStoryStartsWithoutAnyPopUp) {
    progress().setHiddenStageFlg(true);
    // Makes the bonus due, to show that this start passes it by and leaves it to be collected
    // later.
    platform().clock().skipWallSeconds(24 * 60 * 60);
    driver().tap("startButton");
    waitForScene(SceneId::PomriScene);
    EXPECT_EQ(services().pro.selectedStageNo, 11);
    EXPECT_EQ(progress().getLastStageNo(), 11);
    EXPECT_TRUE(progress().getCanLoginBonus());
}

TEST_F(StageSelect, MuteSurvivesARestart) {
    // Asks the platform anew on each call, so it also holds after the restart below.
    const auto volume = [&] { return platform().audio().last("BGM2").value().volume; };
    visit();
    tap("soundButton");
    EXPECT_EQ(volume(), 0);

    begin();
    visit();
    EXPECT_EQ(volume(), 0);
    // Frame 2 is the muted look of the button; it must agree with the volume after a restart on
    // the same save.
    EXPECT_EQ(clip("soundButton").currentFrame(), 2);
    tap("soundButton");
    EXPECT_GT(volume(), 0);
}

TEST_F(StageSelect, TheListScrollsByDraggingAndChoosesOnlyByTapping) {
    openUpTo(5);
    visit();
    tap("pageButton");
    const double top = clip("container").y();
    // The drag begins on an open stage's button, so a release that counted as a tap would close
    // the list and change the page.
    driver().drag("container.button5", {0, -200});
    settle();
    ASSERT_TRUE(driver().shows("collectionScroll"));
    EXPECT_LT(clip("container").y(), top - 150);

    tap("collectionScroll.backButton");
    tap("pageButton");
    // Reopening the list starts it from the top again.
    EXPECT_EQ(clip("container").y(), top);
    tap("container.button6");
    ASSERT_TRUE(driver().shows("collectionScroll")) << "a locked stage takes no tap";
    tap("container.button4");
    EXPECT_TRUE(showsPage(4));
    EXPECT_EQ(play(), 4);
}

TEST_F(StageSelect, TheListCannotJumpDuringAStampASlideOrAReveal) {
    // Stage 4 must be open here; otherwise its button would refuse the tap for being locked and
    // the test would prove nothing.
    openUpTo(4);
    const std::function<bool()> moments[] = {
        [&] { return clip("currentStageImage.clearMark").isPlaying(); },
        [&] { return clip("stageImageAnime.images").x() < 1000; },
        [&] { return driver().shows("NewStageNameAnime"); },
    };
    for (const auto& moment : moments) {
        // Playing uses up the pending opening, so each round writes the clear afresh.
        clear(1, 2);
        visit();
        driver().waitUntil(moment);
        // No settling between these taps, or the moment would pass before the list is used.
        driver().tap("pageButton");
        driver().tap("container.button4");
        waitOutTheOpening();
        EXPECT_TRUE(showsPage(2));
        EXPECT_EQ(play(), 2);
    }
}

TEST_F(StageSelect, TurningAwayFromARevealLeavesTheListWorking) {
    openUpTo(4);
    progress().setNeedNewReleaseAnime(2);
    visit();
    // Leaves page 2 while its reveal is under way; the list must still accept a choice afterwards.
    tap("rightArrow");
    tap("pageButton");
    tap("container.button1");
    EXPECT_EQ(play(), 1);
}

} // namespace
