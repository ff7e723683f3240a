/*
 * Checks the album of endings: what its cards and pages show, how the share of seen endings is
 * written, and how a card shares or replays its ending. Each test writes its save data first and
 * only then enters the album, either through the stage select or directly. The fixture's script
 * holds 200 endings in 14 stages, so the expected card numbers are running totals over those
 * counts.
 */
#include "MenuFixture.h"

#include "display/TextField.h"
#include "frame/SceneController.h"
#include "script/Pro.h"

namespace {

class Collection : public MenuFixture {
protected:
    void visit() {
        goTo(SceneId::StageSelectScene);
        driver().tap("collectionButton");
        waitForScene(SceneId::CollectionScene);
    }
    // The list's buttons are numbered by stage, whereas button() and openCard() count places on
    // the page now shown.
    void jumpTo(int stageNo) {
        tap("pageButton");
        tap("container.button" + std::to_string(stageNo));
    }
    display::Clip& button(int number) { return clip("currentButtons.button" + std::to_string(number)); }
    void openCard(int number) { tap("currentButtons.button" + std::to_string(number)); }
};

TEST_F(Collection, OnlySeenEndingsHavePicturesAndCards) {
    progress().setEndstatus(1, 3);
    visit();
    // Ending 2 is unseen: its card has no picture, and a tap gives the cancel sound instead of the
    // pop-up.
    EXPECT_EQ(button(2).clip("image").childCount(), 0);
    EXPECT_EQ(button(2).currentFrame(), 3) << "the border tells the rarity";
    openCard(2);
    EXPECT_EQ(timesPlayed("cancel"), 1);
    EXPECT_FALSE(driver().shows("commentPop"));

    EXPECT_EQ(button(3).clip("image").childCount(), 1);
    openCard(3);
    for (const char* text : {"No.003", "結末1-3", "講評1-3", "言いわけ"})
        EXPECT_TRUE(driver().showsText(text)) << text;
    tap("commentView.closeButton");
    EXPECT_FALSE(driver().shows("commentPop"));

    driver().tap("backButton");
    waitForScene(SceneId::StageSelectScene);
}

TEST_F(Collection, PagesRunOnThroughAStageAndIntoTheNext) {
    progress().setStagesStatus(5, StageStatus::NOT_CLEAR);
    seeEndings(62); // All but the last of stage 5.
    visit();
    EXPECT_FALSE(driver().shows("leftArrow"));
    EXPECT_TRUE(driver().shows("compMark1"));

    jumpTo(5);
    // Stages 1 to 4 hold 48 endings, so stage 5 starts at 49. Its 15 endings fill one page of
    // twelve and leave three for the next.
    EXPECT_EQ(button(1).text("noText").text(), "049");
    EXPECT_FALSE(driver().shows("compMark1"));

    driver().tap("rightArrow");
    // The next page still belongs to stage 5, so neither the stage name nor the background may
    // animate.
    EXPECT_FALSE(clip("stageName").isPlaying() || clip("backAnime").isPlaying());
    tap("rightArrow"); // Too early to count.
    EXPECT_TRUE(button(3).visible());
    EXPECT_FALSE(button(4).visible());
    openCard(2);
    EXPECT_TRUE(driver().showsText("No.062"));
    EXPECT_TRUE(driver().showsText("結末5-14"));
    tap("commentView.closeButton");

    tap("rightArrow");
    EXPECT_TRUE(driver().shows("showBack.CollectBack0"));
    EXPECT_FALSE(driver().showsText("真夏のビーチ"));
    tap("leftArrow");
    EXPECT_TRUE(driver().showsText("熱唱カラオケ"));
    EXPECT_EQ(button(1).text("noText").text(), "061");

    while (driver().shows("rightArrow"))
        tap("rightArrow");
    // Stage 14 starts at 164 and has 37 endings: three full pages, then number 200 alone on the
    // last.
    EXPECT_EQ(button(1).text("noText").text(), "200");
}

TEST_F(Collection, TheShareIsWrittenInItsShortestForm) {
    for (const auto& [seen, text] :
         {std::pair{0, "率　0 ％"}, {1, "率　0.5 ％"}, {100, "率　50 ％"}, {200, "率　100 ％"}}) {
        // Marks stay from round to round, so the counts must rise; one of 200 seen gives 0.5.
        seeEndings(seen);
        goTo(SceneId::CollectionScene);
        EXPECT_TRUE(driver().showsText(text)) << text;
    }
}

TEST_F(Collection, EachCardUndoesWhatTheLastOneHid) {
    seeEndings(4);
    visit();
    // Ending 4 hides the arm and even endings hide the line. The order repeats 4 and follows it
    // with others, so a part left hidden by an earlier card would show up.
    for (const int endNo : {4, 4, 1, 2, 4, 3}) {
        SCOPED_TRACE(endNo);
        openCard(endNo);
        EXPECT_EQ(driver().shows("armAnime"), endNo != 4);
        EXPECT_EQ(driver().shows("serifAria"), endNo % 2 == 1);
        tap("commentView.closeButton");
    }
}

TEST_F(Collection, TheCardSharesAndReplaysItsEnding) {
    progress().setStagesStatus(2, StageStatus::NOT_CLEAR);
    progress().setEndstatus(2, 3);
    visit();
    jumpTo(2);
    openCard(3);
    tap("snsButton");
    // The twelve endings of stage 1 come before it, so ending 2-3 is number 15.
    EXPECT_TRUE(driver().showsText("No.015結末2-3"));
    tap("SharePop.toClose");

    driver().tap("replayButton");
    waitForScene(SceneId::PomriScene);
    const script::Pro& pro = services().pro;
    EXPECT_EQ(std::tuple(pro.isAlbumMode, pro.selectedStageNo, pro.albumNo), std::tuple(true, 2, 3));
    EXPECT_THAT(platform().audio().playing(), testing::Not(testing::Contains("BGM2")));

    // Coming back from the replay must bring the music and the same card again, and closing that
    // card must free the back button.
    services().sceneController.toTaikiFukki(false);
    waitForScene(SceneId::CollectionScene);
    EXPECT_THAT(platform().audio().playing(), testing::Contains("BGM2"));
    EXPECT_TRUE(driver().showsText("講評2-3"));
    tap("commentView.closeButton");
    EXPECT_TRUE(driver().canTap("backButton"));
}

} // namespace
