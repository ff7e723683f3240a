/*
 * Checks which node a touch reaches and which listeners then hear of it. One scene holds a node
 * for each way of taking or refusing touches, laid out so that the plain background lies beneath
 * them and receives whatever they let through. The event tests note words in the order in which
 * listeners run and compare the whole list, so an extra or misplaced event fails too.
 */
#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace display;
using testing::ElementsAre;

class Pointer : public support::StageFixture {
protected:
    Pointer() {
        library.addClips(R"({"Scene": {"children": [
          {"rect": [0, 0, 640, 1120], "fill": "#fff"},
          {"name": "disc", "ellipse": [100, 100, 50], "fill": "#f00"},
          {"name": "clear", "rect": [200, 0, 100, 100], "fill": "#000", "alpha": 0},
          {"name": "hidden", "rect": [300, 0, 100, 100], "hidden": true},
          {"name": "button", "touch": "whole", "children": [{"name": "face", "rect": [400, 0, 100, 100]}]},
          {"name": "ghost", "touch": "none", "children": [{"name": "face", "rect": [500, 0, 100, 100]}]},
          {"name": "window", "touch": "children", "children": [
            {"children": [{"name": "knob", "rect": [0, 200, 50, 50]}, {"rect": [0, 200, 200, 100]}]}]},
          {"name": "padded", "hitArea": "area", "children": [
            {"name": "area", "rect": [0, 400, 200, 100], "hidden": true}, {"name": "dot", "rect": [0, 400, 20, 20]}, {"rect": [300, 400, 50, 50]}]},
          {"name": "cropped", "rect": [0, 600, 200, 100], "mask": {"rect": [0, 600, 100, 100]}}
        ]}})");
        scene = show("Scene");
    }

    void record(Node& node, PointerPhase phase, const std::string& word) {
        // The connection is stored because a listener stays connected only as long as its
        // connection is kept.
        listeners.push_back(
            node.onPointer(phase, [this, word](const PointerEvent&) { heard.push_back(word); }));
    }

    ClipPtr scene;
    std::vector<platform::Connection> listeners;
    std::vector<std::string> heard;
};

TEST_F(Pointer, TheTargetIsTheTopmostShapeThatTakesTouches) {
    // A point that ends at "Scene" has fallen through to the background. (58, 58) is in the disc's
    // box but about 59 from its centre, beyond the radius of 50. At (10, 210) the unnamed
    // rectangle lies over the knob, yet the knob is the target. The hit area of "padded" replaces
    // its own shapes: (150, 450) counts although nothing visible is there, while (320, 420) on its
    // drawn rectangle does not.
    const std::pair<Point, const char*> cases[] = {
        {{100, 100}, "Scene.disc"},
        {{58, 58}, "Scene"},
        {{250, 50}, "Scene.clear"},
        {{350, 50}, "Scene"},
        {{450, 50}, "Scene.button"},
        {{550, 50}, "Scene"},
        {{10, 210}, "Scene.window.knob"},
        {{150, 250}, "Scene"},
        {{150, 450}, "Scene.padded"},
        {{10, 410}, "Scene.padded.dot"},
        {{320, 420}, "Scene"},
        {{50, 650}, "Scene.cropped"},
        {{150, 650}, "Scene"},
    };
    for (const auto& [point, path] : cases)
        EXPECT_EQ(stage.targetAt(point)->path(), path) << point.x << ", " << point.y;
}

TEST_F(Pointer, EventsBubbleAndAPressThatRollsOutIsNoClick) {
    Node& button = scene->node("button");
    record(button, PointerPhase::Press, "press");
    record(button, PointerPhase::Click, "click");
    record(button, PointerPhase::RollOut, "out");
    record(*scene, PointerPhase::Release, "scene release");
    // This listener must stay silent: the drag ends at (450, 250), which is off the button but
    // still over the scene.
    record(*scene, PointerPhase::RollOut, "scene out");

    driver.tapAt({450, 50});
    driver.dragFrom({450, 50}, {0, 200});
    EXPECT_THAT(heard, ElementsAre("press", "scene release", "click", "press", "out", "scene release"));
}

TEST_F(Pointer, AListenerMayDestroyTheTreeThatTheEventIsPassingThrough) {
    record(stage.root(), PointerPhase::Press, "root");
    listeners.push_back(scene->node("disc").onPointer(PointerPhase::Press, [this](const PointerEvent&) {
        // The exchange empties the fixture's hold before the removal, so the tree may die while
        // its own listener is still running. The press must nevertheless reach the root.
        std::exchange(scene, nullptr)->removeFromParent();
    }));
    driver.tapAt({100, 100});
    EXPECT_THAT(heard, ElementsAre("root"));
}

} // namespace
