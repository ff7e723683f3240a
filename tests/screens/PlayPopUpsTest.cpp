/*
 * Checks the pop-ups of the play scene without a running story. The set-up goes to the fixture's
 * empty scene, lays the pop-up clips over it and advances one PopupView stack on every frame. Each
 * test builds a controller on one of those clips and on that stack, opens it, and then taps its
 * buttons as a player would. What leads out of a pop-up is watched through replaced callbacks, the
 * save, the adverts and the opened addresses.
 */
#include "MenuFixture.h"

#include "adverts/Ad.h"
#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "script/Pro.h"
#include "stage/CommentPopController.h"
#include "stage/SettingController.h"
#include "stage/VideoRewardController.h"
#include "toolkit/PopupView.h"

namespace {

/// The pop-ups of the play scene, over the fixture's empty one.
class PlayPopUps : public MenuFixture {
protected:
    // The order matters: the scene must be there before the clips are added to the stage, and the
    // clips before the stack can take hold of popupView.
    void SetUp() override {
        begin();
        goTo(SceneId::PomriScene);
        services().library.addClips(R"({"PopUps": {"children": [
            {"name": "guide", "children": [{"rect": [50, 300, 540, 450]}]},
            {"name": "popupView", "clip": "PopupView"},
            {"name": "settingView", "clip": "SettingView", "hidden": true},
            {"name": "commentPop", "clip": "CommentPop", "hidden": true},
            {"name": "videoRewardPop", "clip": "VideoRewardPop", "hidden": true}]}})");
        services().stage.root().addChild(services().library.make("PopUps"));
        stack.emplace(clip("popupView"));
        // Pop-ups only move on when play_loop() runs, so the stack is tied to the platform's
        // frames here.
        tick_ = platform().loop().frame.connect([this] { stack->play_loop(); });
    }

    std::optional<toolkit::PopupView> stack;

private:
    // Declared after the stack and therefore destroyed before it, as the connected callback uses
    // the stack.
    platform::Connection tick_;
};

TEST_F(PlayPopUps, SettingsLeadOnAndHideTheReviewWithoutAServer) {
    std::vector<SceneId> asked;
    // The replacement only notes the scene asked for. No switch follows, so the same menu can take
    // the next tap.
    services().toSceneVideoVisChecker = [&](SceneId id) { asked.push_back(id); };
    stage::SettingController menu(services(), clip("settingView"), *stack, clip("PopUps"));
    services().adManager.checkOKFlg = true; // Too late for this menu.
    menu.startShowPop();
    EXPECT_FALSE(driver().shows("settingView.myAppButton"));

    tap("settingView.stageSelectButton");
    // Both buttons ask for a scene, but only a retry sets startDash.
    EXPECT_FALSE(services().pro.startDash);
    tap("settingView.retryButton");
    EXPECT_TRUE(services().pro.startDash);
    EXPECT_THAT(asked, testing::ElementsAre(SceneId::StageSelectScene, SceneId::PomriScene));

    tap("videoRewardButton");
    tap("SharePop.toClose");
    tap("settingView.closeButton");
    EXPECT_FALSE(driver().shows("settingView"));
}

TEST_F(PlayPopUps, SettingsBuiltAfterTheAdvertCheckOpenTheReviewAndTheAppWall) {
    // Set before the controller is built, because the review button's visibility is settled in its
    // construction and not when the menu opens.
    services().adManager.checkOKFlg = true;
    stage::SettingController menu(services(), clip("settingView"), *stack, clip("PopUps"));
    menu.startShowPop();
    settle();
    tap("settingView.myAppButton");
    EXPECT_THAT(platform().system().openedUrls,
                testing::ElementsAre(services().settings.apiUrl("/api_v1/review.php?app_id=139")));
    EXPECT_TRUE(driver().shows("settingView")) << "the menu stays open";
    tap("settingView.osusumeJisha");
    EXPECT_TRUE(services().adManager._is_disp_jishaWall());
}

TEST_F(PlayPopUps, AResultsCardHasNoReplayAndReportsItsClosingOnce) {
    stage::CommentPopController card(services(), clip("commentPop"), *stack, clip("PopUps"));
    int closings = 0;
    // Set once for two openings: the first closing uses the callback up, so the second must not
    // report again.
    card.finishFunc = [&] { ++closings; };
    for (int opening = 0; opening < 2; ++opening) {
        card.startShowPop(1, 1, stage::CommentMode::RESULT);
        settle();
        EXPECT_FALSE(driver().shows("replayButton"));
        tap("commentView.closeButton");
    }
    EXPECT_EQ(closings, 1);
}

TEST_F(PlayPopUps, TheTicketViewSaysWhetherARollbackIsPossible) {
    stage::VideoRewardController tickets(services(), clip("videoRewardPop"), *stack);
    const struct {
        int stageNo;
        bool hasChoice;
        int spent, frame;
    } cases[] = {{4, true, 0, 3}, {4, false, 0, 9}, {11, false, 0, 8}, {4, true, 5, 2}};
    bool first = true;
    for (const auto& state : cases) {
        services().pro.selectedStageNo = state.stageNo;
        progress().decreaseNTicketCount(state.spent);
        tickets.canRollBack = [&] { return state.hasChoice; };
        tickets.startShowView();
        settle();
        // The manual appears on the very first opening only; while it is up, the buttons beneath
        // it take no tap.
        ASSERT_EQ(driver().shows("VideoManual"), first);
        // The exchange yields the old value and clears the flag, so this block runs in the first
        // round alone.
        if (std::exchange(first, false)) {
            EXPECT_TRUE(progress().getHaveShowedVideoPop());
            EXPECT_FALSE(driver().canTap("rollBackButton") || driver().canTap("videoRewardView.closeButton"));
            tap("VideoManual.okButton");
        }
        EXPECT_EQ(clip("videoRewardView").currentFrame(), state.frame);
        EXPECT_EQ(driver().canTap("rollBackButton"), state.frame == 3);
        EXPECT_EQ(driver().shows("videoTimeLimitText"), state.frame == 2);
        tap("videoRewardView.closeButton");
    }
}

TEST_F(PlayPopUps, TheAdvertComesBackOnlyWithoutARollback) {
    // Marks the manual as already shown; otherwise it would cover the rollback button.
    progress().setHaveShowedVideoPop(true);
    stage::VideoRewardController tickets(services(), clip("videoRewardPop"), *stack);
    tickets.canRollBack = [] { return true; };
    for (const bool rollsBack : {false, true}) {
        tickets.startRollback = [=] { return rollsBack; };
        tickets.restartAd = clip("guide").shared();
        tickets.startShowView();
        settle();
        tap("rollBackButton");
        // A refused rollback leaves the view open and it has to be closed by hand, whereas a
        // successful one closes it.
        if (!rollsBack)
            tap("videoRewardView.closeButton");
        EXPECT_FALSE(driver().shows("videoRewardPop"));
        // The advert restarts after the refused rollback and must be off again after the
        // successful one. In both cases restartAd has been given up.
        EXPECT_EQ(services().ad_rectan_540.StartFlg(), !rollsBack);
        EXPECT_FALSE(tickets.restartAd);
    }
}

} // namespace
