/*
 * Drives a popup stack over a small scene and checks which children show, from back to front.
 * Pushing and popping play a view's opening and closing under a touch blocker, and the stack's
 * play_loop, called after each stage frame, notices their ends. The dim layer and the two advert
 * callbacks follow whether a view is up.
 */
#include "toolkit/PopupView.h"

#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using testing::ElementsAre;

class Popups : public support::StageFixture {
protected:
    Popups() {
        // View rests on frame 1, opens up to 4 and closes up to 7, while noClosing has no frames
        // after its open stop. The layout leaves dim visible, yet the stack keeps it out of sight
        // until a view comes.
        library.addClips(R"({
          "View": {"frames": 7, "script": {"1, 4, 7": "stop"}},
          "Scene": {"children": [
            {"name": "footer", "children": []},
            {"name": "a", "clip": "View", "hidden": true},
            {"name": "b", "clip": "View", "hidden": true},
            {"name": "noClosing", "frames": 3, "script": {"1, 3": "stop"}, "hidden": true, "children": []},
            {"name": "noTouchView", "hidden": true, "children": []},
            {"name": "dim", "children": [{"name": "background", "children": []}]}]}
        })");
        scene = show("Scene");
        stack.emplace(scene->clip("dim"));
        stack->_init(*scene, {[this] { adRuns = false; }, [this] { adRuns = true; }});
    }

    void tick(int count) {
        while (count-- > 0) {
            driver.frames();
            stack->play_loop();
        }
    }

    /// From back to front.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& child : scene->children())
            if (child->visible())
                names.push_back(child->name());
        return names;
    }

    void expectReport() {
        stack->finishAnimationFunction = [this] { ++reports; };
    }

    display::ClipPtr scene;
    std::optional<PopupView> stack;
    bool adRuns = true;
    int reports = 0;
};

TEST_F(Popups, AViewOpensAndClosesBehindTheBlocker) {
    // Opening and closing take two ticks each, and the blocker lies in front until the second.
    stack->pushNewView(scene->clip("a"));
    expectReport();
    tick(1);
    EXPECT_THAT(shown(), ElementsAre("footer", "dim", "a", "noTouchView"));
    EXPECT_FALSE(adRuns);
    EXPECT_EQ(reports, 0);
    tick(1);
    EXPECT_THAT(shown(), ElementsAre("footer", "dim", "a"));
    EXPECT_EQ(reports, 1);

    stack->popView();
    expectReport();
    tick(1);
    EXPECT_THAT(shown(), ElementsAre("footer", "dim", "a", "noTouchView"));
    tick(1);
    EXPECT_THAT(shown(), ElementsAre("footer"));
    EXPECT_EQ(stack->popupViewStatus(), PopupViewStatus::NOT_SHOWING);
    EXPECT_TRUE(adRuns);
    EXPECT_EQ(reports, 2);
}

TEST_F(Popups, TheDimLayerStaysRightUnderTheFrontView) {
    stack->pushNewView(scene->clip("b"), false);
    stack->pushNewView(scene->clip("a"), false);
    EXPECT_THAT(shown(), ElementsAre("footer", "b", "dim", "a"));
    // One view is still up, so the dim layer moves below b and adverts stay paused.
    stack->popView(false);
    EXPECT_THAT(shown(), ElementsAre("footer", "dim", "b"));
    EXPECT_FALSE(adRuns);
}

TEST_F(Popups, AViewWithoutAClosingGoesAtOnceAndOneStillOpeningAtItsNextStop) {
    stack->pushNewView(scene->clip("noClosing"));
    tick(2);
    stack->popView();
    // Set when the view has already gone, so it stays pending until the next view ends.
    expectReport();
    tick(2);
    EXPECT_THAT(shown(), ElementsAre("footer"));
    EXPECT_EQ(reports, 0);

    stack->pushNewView(scene->clip("a"));
    stack->popView();
    tick(1);
    EXPECT_THAT(shown(), ElementsAre("footer"));
    EXPECT_EQ(reports, 1);
}

TEST_F(Popups, AViewOfAnotherParentIsRefused) {
    // This view's parent is the stage root, not the scene.
    stack->pushNewView(*show("View"));
    EXPECT_THAT(shown(), ElementsAre("footer"));
    EXPECT_TRUE(adRuns);
}

TEST_F(Popups, RemoveAllPutsTheFrontClipBackAndLetsTheSegmentReport) {
    stack->pushNewView(scene->clip("a"), false);
    stack->setFrontMC(scene->clip("footer"));
    EXPECT_THAT(shown(), ElementsAre("dim", "footer", "a"));
    stack->pushNewView(scene->clip("b"));
    // The callback destroys the stack from inside its own play_loop, which must not use it
    // afterwards. It has to come on the second tick, since after an earlier one that tick would
    // have no stack to call.
    stack->finishAnimationFunction = [this] { stack.reset(); };
    stack->removeAllView();
    tick(2);
    EXPECT_FALSE(stack);
    EXPECT_THAT(shown(), ElementsAre("footer"));
    EXPECT_EQ(scene->childIndex(scene->node("footer")), 0);
}

TEST_F(Popups, ADelayedPushDimsFirst) {
    stack->pushNewViewDelay(scene->clip("a"), 3);
    // With a delay of 3, four ticks show only the dim layer and the fifth brings the view.
    tick(4);
    EXPECT_THAT(shown(), ElementsAre("footer", "dim"));
    tick(1);
    EXPECT_EQ(stack->frontView(), &scene->clip("a"));
}

} // namespace
} // namespace toolkit
