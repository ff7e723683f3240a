/*
 * Checks how the click manager turns pointer events into callbacks, button looks and drags, and
 * how long a tap may last. The fixture shows a panel with one button, and the callbacks write
 * words into a log that the tests read and empty. Listeners are registered with an owner, and
 * click callbacks wait in the platform's loop, so several tests depend on when that loop runs.
 */
#include "support/StageFixture.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/TapTest.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using display::ColorTransform;
using display::PointerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// ON lies inside the button, which covers 100 to 200 both ways; OFF touches only the panel.
constexpr platform::Point ON{150, 150};
constexpr platform::Point OFF{400, 400};

class Touch : public support::StageFixture {
protected:
    Touch() {
        library.addClips(R"({"Panel": {"children": [
          {"rect": [0, 0, 640, 1120]},
          {"name": "button", "frames": 2, "script": {"1": "stop"}, "at": [100, 100], "touch": "whole",
           "children": [{"name": "face", "rect": [0, 0, 100, 100], "fill": "#c86432"}]}]}})");
        panel = show("Panel");
    }

    display::Clip& button() { return panel->clip("button"); }
    double brightness() { return button().colorTransform().multiplier[0]; }
    TouchCallback note(std::string word) {
        return [this, word] { log.push_back(word); };
    }
    // Empties the log, so each check sees only the words added since the one before.
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    /// Leaves the callbacks of a tap queued.
    void tapWithoutWaiting() {
        // Goes straight to the platform, because a tap through the driver also lets the queued
        // callbacks run.
        platform.pointer(platform::PointerInput::Action::Press, ON);
        platform.pointer(platform::PointerInput::Action::Release, ON);
    }

    MyClickManager clicks{platform.loop(), stage, -0.3};
    platform::Lifetime owner;
    display::ClipPtr panel;
    std::vector<std::string> log;
};

TEST_F(Touch, AButtonDarkensWhilePressedAndClicksAfterTheEvent) {
    clicks.addEventListenerDownUp(button(), owner, note("press"), note("click"));
    driver.pressAt(ON);
    EXPECT_NEAR(brightness(), 0.7, 1e-6);
    EXPECT_TRUE(clicks.is_down(button()));
    // The look comes back within the release event itself, while the click is still queued and
    // needs the loop to run.
    platform.pointer(platform::PointerInput::Action::Release, ON);
    EXPECT_EQ(brightness(), 1);
    EXPECT_THAT(heard(), ElementsAre("press"));
    driver.millis(1);
    EXPECT_THAT(heard(), ElementsAre("click"));
}

TEST_F(Touch, APressThatRollsOutNeverClicks) {
    clicks.addEventListener(button(), owner, note("click"));
    clicks.addEventListenerOut(button(), owner, note("out"));
    clicks.addEventListenerOver(button(), owner, note("over"));
    driver.pressAt(ON);
    driver.moveTo(OFF);
    EXPECT_EQ(brightness(), 1);
    driver.moveTo(ON);
    // The release is over the button again, but rolling out has already ended the press, so there
    // is no click.
    driver.release();
    EXPECT_THAT(heard(), ElementsAre("over", "out", "over"));
}

TEST_F(Touch, OnlyTheReleaseKindHearsAPressThatBeganElsewhere) {
    clicks.addEventListenerUP(button(), owner, note("release"));
    driver.dragFrom(OFF, {ON.x - OFF.x, ON.y - OFF.y});
    EXPECT_THAT(heard(), ElementsAre("release"));

    // The slot must be freed first, since a second click listener on the same button throws.
    clicks.removeEventListener(button());
    clicks.addEventListener(button(), owner, note("click"));
    driver.dragFrom(OFF, {ON.x - OFF.x, ON.y - OFF.y});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touch, ADisabledButtonKeepsItsRestingLookAndIsSilent) {
    clicks.addEventListener(button(), owner, note("click"));
    driver.pressAt(ON);
    // Disabled while still held, so the release that follows must not click. The resting look
    // changes to 1 - 0.5 = 0.5, and later presses leave it there.
    clicks.setClickFlg(button(), false);
    clicks.setDefaultMeido(button(), -0.5);
    driver.release();
    driver.pressAt(ON);
    EXPECT_EQ(brightness(), 0.5);
    driver.release();
    EXPECT_THAT(heard(), IsEmpty());

    clicks.setClickFlg(button(), true);
    driver.tapAt(ON);
    EXPECT_THAT(heard(), ElementsAre("click"));
    EXPECT_EQ(brightness(), 0.5);
}

TEST_F(Touch, TheRootAndUnseenObjectsNeverDarkenAndNoneStaysDark) {
    clicks.addEventListenerDown(stage.root(), owner, note("root"));
    clicks.addEventListener(button(), owner, note("click"));
    driver.pressAt(ON);
    EXPECT_EQ(stage.root().colorTransform(), ColorTransform{});
    // The button vanishes in mid-press: the release must still restore its colour, and the next
    // press finds nothing visible to darken.
    button().setAlpha(0);
    driver.release();
    EXPECT_EQ(brightness(), 1);
    driver.pressAt(ON);
    EXPECT_EQ(brightness(), 1);
}

TEST_F(Touch, TheSecondFrameShowsUntilThePressEnds) {
    clicks.addEventListener2(button(), owner, note("click"));
    driver.pressAt(ON);
    EXPECT_EQ(button().currentFrame(), 2);
    // Moves the held button out from under the pointer, so its press can no longer end by a
    // release there. The search finds it, and a cancel works once, then answers false.
    button().setX(300);
    EXPECT_EQ(clicks.searchUpErrorMC(), &button());
    EXPECT_TRUE(clicks.downCancel(button()));
    EXPECT_EQ(button().currentFrame(), 1);
    EXPECT_FALSE(clicks.downCancel(button()));
}

TEST_F(Touch, ADragCallsBackEveryFrameOnceThePointerHasMoved) {
    std::vector<double> localYs;
    clicks.addEventListenerMove(button(), owner, [&](const PointerEvent& e) { localYs.push_back(e.local.y); });
    driver.pressAt(ON);
    // Holding still gives no callbacks. After the move each of two frames gives one, with a local
    // y of 170 - 100 = 70, until the timers are stopped.
    driver.frames(2);
    driver.moveTo({150, 170});
    driver.frames(2);
    clicks.moveTimerStopAll();
    driver.frames(2);
    EXPECT_THAT(localYs, ElementsAre(70, 70));
}

TEST_F(Touch, ClashingRegistrationsThrowAndChangeNothing) {
    clicks.addEventListener(button(), owner, note("first"));
    EXPECT_THAT(
        [&] { clicks.addEventListenerDown(button(), owner, note("second")); },
        testing::ThrowsMessage<DuplicateTouchError>("マウスイベント登録エラー重複しています。対象MC=button"));
    EXPECT_THROW(clicks.addEventListenerUP(button(), owner, note("second")), DuplicateTouchError);
    // The two refused registrations have left the first listener working.
    driver.tapAt(ON);
    EXPECT_THAT(heard(), ElementsAre("first"));
}

TEST_F(Touch, AKeyIsReadFromTheTargetAlone) {
    std::vector<int> keys;
    clicks.setKey(button(), 3);
    clicks.addEventListener(button(), owner, [&](const PointerEvent& e) { keys.push_back(clicks.getKey(e)); });
    driver.tapAt(ON);
    // Now the tap lands on face inside the button. The listener still hears it, but face has no
    // key of its own, so the answer is 0.
    button().setTouchChildren(true);
    driver.tapAt(ON);
    EXPECT_THAT(keys, ElementsAre(3, 0));
}

TEST_F(Touch, RemoveAllDropsWhatLiesInsideAndSparesWhatWasTakenOut) {
    display::Node& takenOut = panel->node("button.face");
    for (display::Node* node : {static_cast<display::Node*>(panel.get()), &panel->node("button"), &takenOut})
        clicks.addEventListener(*node, owner, note(node->name()));
    // Taken out of the panel before the removal, face keeps its listener, while those of the panel
    // and the button go.
    stage.root().addChild(takenOut);
    clicks.removeEventListenerAll(*panel);

    EXPECT_FALSE(clicks.hitCheck(button()));
    driver.tapAt(OFF);
    driver.tap(takenOut);
    EXPECT_THAT(heard(), ElementsAre("face"));
}

TEST_F(Touch, AQueuedCallbackOutlivesARemovalButNotItsOwnerOrItsObject) {
    clicks.addEventListener(button(), owner, note("removed"));
    tapWithoutWaiting();
    // The click is already queued by now, so removing the listener does not take it back.
    clicks.removeEventListener(button());
    driver.frames();

    auto passingOwner = std::make_unique<platform::Lifetime>();
    clicks.addEventListener(button(), *passingOwner, note("owner gone"));
    tapWithoutWaiting();
    passingOwner.reset();
    driver.frames();

    clicks.addEventListener(button(), owner, note("object gone")); // The dead owner has freed the slot.
    tapWithoutWaiting();
    const std::weak_ptr<display::Clip> watched = button().shared();
    // The exchange leaves the last reference in a temporary, which keeps the panel alive during
    // the call and then frees it together with the button.
    std::exchange(panel, nullptr)->removeFromParent();
    EXPECT_TRUE(watched.expired());
    driver.frames();

    EXPECT_THAT(heard(), ElementsAre("removed"));
}

TEST_F(Touch, ATapMayMoveTenUnitsAndLastAFifthOfASecond) {
    struct Case {
        double travel, millis;
        bool tap;
    };
    // Both limits are inclusive: 10 units in 200 ms is a tap, while 10.5 units or 201 ms is not.
    // The 300 units sideways never count, and the negative case shows that direction does not
    // matter.
    for (const auto [travel, millis, tap] : {Case{10, 200, true}, {-10.5, 0, false}, {0, 201, false}}) {
        TapTest test(platform.clock());
        PointerEvent event;
        test.press(event);
        driver.millis(millis);
        event.stage = {300, travel};
        EXPECT_EQ(test.isTap(event), tap) << travel << " units in " << millis << " ms";
    }
}

} // namespace
} // namespace toolkit
