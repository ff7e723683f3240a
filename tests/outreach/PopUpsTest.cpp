/*
 * Drives the share, review and app link pop-ups over a small scene and checks which addresses they
 * open. SceneRig builds that scene with the clips hidden, runs the shared PopupView on every frame
 * and offers a tap that leaves time for movement. The clip "behind" fills the stage, so whether it
 * can be tapped tells whether a pop-up still covers the scene.
 */
#include "outreach/MyAppLinkController.h"
#include "outreach/ReviewController.h"
#include "outreach/SharePop.h"
#include "support/AdvertRig.h"
#include "toolkit/PopupView.h"

namespace outreach {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct SceneRig : support::AdvertRig {
    SceneRig() { popupView._init(*scene); }

    // Called from a member's initializer. That works because the base class, with its library, is
    // complete before any member is built.
    display::ClipPtr makeScene() {
        library.addClips(R"({"PopUpScene": {"children": [
            {"name": "behind", "rect": [0, 0, 640, 1120], "fill": "#fff"},
            {"name": "dim", "children": [{"name": "background", "children": [{"rect": [0, 0, 840, 1320]}]}]},
            {"name": "$name", "clip": "$clip", "hidden": true, "each": [
                {"name": "question", "clip": "ReviewPop1"}, {"name": "request", "clip": "ReviewPop2"},
                {"name": "thanks", "clip": "ThunkPop"}, {"name": "links", "clip": "MyAppLinkPop"}]},
            {"name": "noTouchView", "hidden": true, "children": [{"rect": [0, 0, 640, 1120]}]}]}})");
        return show("PopUpScene");
    }

    // The frames before and after let a pop-up finish coming in or going out, so that the next
    // step meets a settled scene.
    void tap(std::string_view path) {
        driver.frames(16);
        driver.tap(path);
        driver.frames(16);
    }

    display::ClipPtr scene = makeScene();
    toolkit::PopupView popupView{scene->clip("dim")};
    // Declared last, so it is destroyed first and no frame can reach popupView after its end. In
    // the same way, popupView needs the scene to be built before it.
    platform::Connection frame = platform.loop().frame.connect([this] { popupView.play_loop(); });
};

struct PopUpsTest : testing::Test, SceneRig {};

TEST_F(PopUpsTest, SharingCopiesTheTextAndOpensTheOtherApps) {
    SharePop pop(context);
    scene->addChild(pop.clip());
    pop._set("No.001 相席");
    EXPECT_FALSE(driver.canTap("behind"));
    // The second round shows that the message can come up again after it has gone.
    for (int i = 0; i < 2; ++i) {
        tap("toCopy");
        EXPECT_TRUE(driver.showsText("コピーしました"));
        driver.frames(20);
        EXPECT_FALSE(driver.showsText("コピーしました"));
    }
    EXPECT_EQ(platform.system().clipboard, "ポムリーナ\nNo.001 相席\nアプリ→" + settings.apiUrl("/qz-pomr\n"));

    for (const char* button : {"toTwitter", "toLine", "toFacebook", "toLineFriend", "linePop.toLineFriend"})
        tap(button);
    // Five taps give four addresses, because toLineFriend on the main pop-up only brings up
    // linePop, whose own button opens the page.
    EXPECT_THAT(opened(), ElementsAre("twitter://post?message=", "line://nv/chat", "fb://messaging",
                                      EndsWith("/qz-friend?139-banner")));
    EXPECT_FALSE(driver.canTap("toCopy"));
    tap("linePop.toClose");
    EXPECT_TRUE(driver.canTap("toCopy"));
}

TEST_F(PopUpsTest, TheShareCloseFunctionWaitsForOneCloseOnly) {
    SharePop pop(context);
    int closes = 0;
    // The function is given once. The calls of _set in the loop pass none and must not drop it;
    // the first close uses it up, so the second leaves the count at 1.
    pop._set("", [&] { ++closes; });
    for (int i = 0; i < 2; ++i) {
        scene->addChild(pop.clip());
        pop._set("");
        tap("toClose");
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(driver.canTap("behind"));
    }
}

TEST(Review, OnlyTheWarmestAnswerLeadsToTheReviewPage) {
    // Each case lists the taps in order and says whether they end on the review page. Only button3
    // leads to the request, and closing that still leads to the thanks.
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{"button1", "thanks.closeButton"}, false},
        {{"button2", "thanks.closeButton"}, false},
        {{"button3", "request.closeButton", "thanks.closeButton"}, false},
        {{"button3", "reviewButton"}, true},
    };
    for (const auto& [taps, reviewed] : cases) {
        // Each case needs its own rig, since the answer is stored in so.
        SceneRig rig;
        ReviewController review(rig.context, rig.so, rig.popupView, rig.scene->clip("question"),
                                rig.scene->clip("request"), rig.scene->clip("thanks"));
        review.startShowPop1();
        for (const char* button : taps)
            rig.tap(button);
        EXPECT_EQ(rig.so.getInt("review"), 2);
        // The flag serves as the length of the vector: false gives an empty list, true a single
        // address.
        EXPECT_EQ(rig.opened(), std::vector(reviewed, rig.settings.apiUrl("/api_v1/review.php?app_id=139")));
        EXPECT_THAT(rig.driver.texts(), IsEmpty());
        EXPECT_TRUE(rig.driver.canTap("behind"));
    }
}

TEST_F(PopUpsTest, EachLinkSetOpensItsOwnApps) {
    settings.siblingAppIDs = {1, 2, 3, 4, 5};
    MyAppLinkController links(context, scene->clip("links"), popupView);
    for (const int set : {1, 2}) {
        links.startShowView(set);
        // The retry button comes last because it closes the set, which leaves the view free for
        // the next one.
        for (const char* button : {"linkButton1", "linkButton2", "linkButton3", "retryButton"})
            tap(button);
    }
    // Over both sets, each of the five sibling IDs is opened once, in order.
    EXPECT_THAT(opened(), ElementsAre(EndsWith("/api_v1/review.php?app_id=1"), EndsWith("=2"), EndsWith("=3"),
                                      EndsWith("=4"), EndsWith("=5")));
}

TEST_F(PopUpsTest, TheAppLinkCallbackMayOpenThePopUpAgain) {
    MyAppLinkController links(context, scene->clip("links"), popupView);
    std::vector<std::string> talks;
    links.startShowView(2);
    links.finishArg = "first";
    // The callback replaces finishArg and finishFunc while it is being run by the controller. What
    // it sets has to survive its return, or the second tap would not report "second".
    links.finishFunc = [&](const std::string& talk) {
        talks.push_back(talk);
        links.startShowView(2);
        links.finishArg = "second";
        links.finishFunc = [&](const std::string& next) { talks.push_back(next); };
    };
    tap("retryButton");
    tap("retryButton");
    EXPECT_THAT(talks, ElementsAre("first", "second"));
    EXPECT_TRUE(driver.canTap("behind"));
}

} // namespace
} // namespace outreach
