/*
 * Checks how clips run through their frames: when scripts run, which children are present, how
 * keys move them and what jumps do. The fixture defines a few small clips whose scripts mostly
 * play sound cues, and a hook collects the cue names, so the order of the cues shows the order of
 * the scripts. A clip from library.make stands off the tree and moves only by jumps, while one
 * from show advances with the driver's frames.
 */
#include "display/Error.h"
#include "display/TextField.h"
#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace display;
using testing::ElementsAre;
using testing::IsEmpty;

class Timelines : public support::StageFixture {
protected:
    Timelines() {
        // The hook is in place before a clip is made, because making one already runs its first
        // frame's script.
        library.onSoundCue = [this](const std::string& name) { cues.push_back(name); };
        library.addClips(R"({
          "Inner": {"frames": 5, "script": {"1": "sound inner"}},
          "Single": {"script": {"1": "sound single"}},
          "Outer": {
            "frames": 10, "labels": {"open": 2, "shut": 7},
            "script": {"1": "stop; sound outer; inner.hold 3", "4": "sound four", "6": "stop", "shut": "sound shut", "10": "stop; remove"},
            "children": [
              {"name": "inner", "clip": "Inner"},
              {"rect": [0, 0, 500, 10], "on": "4-6"},
              {"keys": "1 y=0; 5 y=40", "children": [
                {"name": "label", "text": "a", "box": [0, 0, 50, 20], "on": "open-6", "keys": "2 x=0 alpha=0; 6 x=100 alpha=1"}]},
              {"name": "far", "rect": [0, 0, 10, 10], "at": [200, 0], "hidden": true}
            ]
          },
          "Frozen": {"children": [{"name": "inner", "clip": "Inner", "still": true}]},
          "Gag": {"frames": 9, "children": [{"name": "who", "clip": "Inner", "frame": 2, "keys": "1; 4 frame=5"}]}
        })");
    }

    // Hands over the cues heard so far and leaves the list empty, so that the next check sees only
    // newer ones.
    std::vector<std::string> takeCues() { return std::exchange(cues, {}); }
    std::vector<std::string> cues;
};

TEST_F(Timelines, MakingRunsFirstFrameScriptsChildrenFirst) {
    const ClipPtr outer = library.make("Outer");
    EXPECT_THAT(cues, ElementsAre("inner", "outer"));
    EXPECT_FALSE(outer->isPlaying());
    // The script of "Outer" moves its child to frame 3, so the child's own first frame must have
    // run before it.
    EXPECT_EQ(outer->clip("inner").currentFrame(), 3);
}

TEST_F(Timelines, OnlyClipsOnTheTreeAdvanceAndTheyDoSoBeforeThePerFrameEvent) {
    const ClipPtr hidden = show("Inner");
    hidden->setVisible(false);
    const ClipPtr offTree = library.make("Inner");
    const ClipPtr frozen = show("Frozen");
    show("Single")->play();
    // The two cues of "Inner" come from the hidden clip and from the one off the tree; the still
    // child in "Frozen" runs no script.
    EXPECT_THAT(takeCues(), ElementsAre("inner", "inner", "single"));

    std::vector<int> seen;
    const auto listener = platform.loop().frame.connect([&] { seen.push_back(hidden->currentFrame()); });
    driver.frames(6);
    // The event comes after the advance, so it first sees frame 2; the five-frame clip then
    // returns to 1 and plays its cue once more. "Single", with only one frame, does not repeat its
    // own.
    EXPECT_THAT(seen, ElementsAre(2, 3, 4, 5, 1, 2));
    EXPECT_THAT(cues, ElementsAre("inner"));
    EXPECT_EQ(offTree->currentFrame(), 1);
    EXPECT_EQ(frozen->clip("inner").currentFrame(), 1);
}

TEST_F(Timelines, AJumpRunsOnlyTheScriptOfTheFrameItEnters) {
    const ClipPtr outer = library.make("Outer");
    takeCues();
    // The jump from 1 to 7 passes over the scripts of frames 4 and 6 without running them.
    outer->gotoAndPlay("shut");
    EXPECT_THAT(takeCues(), ElementsAre("shut"));
    outer->gotoAndStop(7);
    // The clip is already on frame 7, and a jump to the frame it is on does not run the script
    // again.
    EXPECT_THAT(cues, IsEmpty());
    EXPECT_FALSE(outer->isPlaying());

    outer->gotoAndPlay(6);
    EXPECT_FALSE(outer->isPlaying()) << "a stop in the frame's script wins";
    outer->gotoAndPlay(99);
    EXPECT_EQ(outer->currentFrame(), 10);
    outer->gotoAndPlay(-3);
    EXPECT_EQ(outer->currentFrame(), 1);
    EXPECT_THROW(outer->gotoAndPlay("nowhere"), Error);
}

TEST_F(Timelines, AClipMayRemoveAndSoDestroyItself) {
    // Only a weak pointer is kept, so the tree holds the clip alone. From 7, three frames lead to
    // 10, whose script removes it.
    const std::weak_ptr<Clip> watched = show("Outer");
    watched.lock()->gotoAndPlay("shut");
    driver.frames(3);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Timelines, NamedAndAddedChildrenSurviveJumpsAndMovedOnesAreNotTakenBack) {
    const ClipPtr outer = library.make("Outer");
    TextField& label = outer->text("label");
    // On frame 1 the label is not yet shown, but it already exists and can be given a text.
    EXPECT_FALSE(label.isShown());
    label.setText("kept");
    const ClipPtr elsewhere = Clip::create();
    elsewhere->addChild(outer->node("inner"));
    const ClipPtr added = Clip::create("added");
    outer->addChild(added);

    // Frames 9 and 1 lie outside the label's span of 2 to 6 and frame 4 lies inside, so it has to
    // go and come back as the same object.
    for (const int frame : {5, 9, 1, 4})
        outer->gotoAndStop(frame);
    EXPECT_EQ(&outer->text("label"), &label);
    EXPECT_EQ(label.text(), "kept");
    EXPECT_TRUE(label.isShown());
    EXPECT_EQ(outer->node("inner").parent(), elsewhere.get());
    EXPECT_EQ(outer->children().back(), added);
    EXPECT_EQ(outer->children().front()->width(), 500) << "a child that comes back takes its old depth";

    outer->addChildAt(outer->children().front(), 1);
    // Taken out first, the rectangle goes in after the group. Inserted before the removal, it
    // would end up at index 0 again.
    EXPECT_EQ(outer->children()[1]->width(), 500) << "restacking removes, then inserts";
    // "added" is a child of "outer", so this would close a circle in the tree.
    EXPECT_THROW(added->addChild(outer), Error);
}

TEST_F(Timelines, KeysTweenThroughGroupsUntilCodeSetsTheProperty) {
    const ClipPtr outer = library.make("Outer");
    Node& label = outer->node("label");
    outer->gotoAndStop(3);
    // Frame 3 is a quarter of the way from 2 to 6, so x is 25, and halfway from 1 to 5, so the
    // group adds a y of 20.
    EXPECT_EQ(label.localToGlobal({}), (Point{25, 20}));

    label.setX(-7);
    outer->gotoAndStop(5);
    EXPECT_EQ(label.x(), -7);
    // Setting x takes only x away from the keys; alpha goes on and is at three quarters on frame
    // 5.
    EXPECT_DOUBLE_EQ(label.alpha(), 0.75);
}

TEST_F(Timelines, AFrameKeyHoldsTheChildAndIsUndoneWhenTheClipLoops) {
    const ClipPtr gag = show("Gag");
    std::vector<int> held;
    for (int i = 0; i < 4; ++i, driver.frames(3))
        held.push_back(gag->clip("who").currentFrame());
    // The samples fall on frames 1, 4, 7 and, after the loop, 1 again.
    EXPECT_THAT(held, ElementsAre(2, 5, 5, 2));
}

TEST_F(Timelines, BoundsFollowTheFrameAndIncludeHiddenChildren) {
    const ClipPtr outer = library.make("Outer");
    EXPECT_EQ(outer->localBounds(), (Rect{200, 0, 10, 10}));
    outer->gotoAndStop(5);
    // On frame 5 the label stands at (75, 40) with a box of 50 by 20, so it reaches down to 60,
    // while the rectangle gives the width of 500.
    EXPECT_EQ(outer->localBounds(), (Rect{0, 0, 500, 60}));
    outer->setWidth(250);
    EXPECT_EQ(outer->scaleX(), 0.5);
}

} // namespace
