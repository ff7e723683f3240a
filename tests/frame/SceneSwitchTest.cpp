/*
 * Checks how the scene controller changes scenes, lets scenes wait and brings them back. The
 * noting scenes write down each life cycle call, and the tests compare these notes at fixed
 * moments of a switch: the request, the swap behind the loading clip and the gate that starts the
 * new scene. Time comes from the platform's clock, which the tests advance themselves, so slow
 * devices and long absences can be played through exactly.
 */
#include "FrameFixture.h"

#include "adverts/AdManager.h"
#include "frame/ForcedInterstitial.h"
#include "save/MyFileManager.h"
#include "toolkit/MyClickManager.h"

namespace frame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneSwitch : public FrameFixture {
protected:
    SceneSwitch() { begin(); }

    /// Lets scenes wait: "title" under the first of `ids`, and so on.
    void stack(std::initializer_list<SceneId> ids) {
        for (const SceneId id : ids) {
            // Each switch has to finish before the next request, because an addScene made during a
            // switch is ignored.
            scenes().addScene(id);
            waitForScene(id);
        }
        calls();
    }

    /// Checks what the scenes hear at the request just made, at the swap and at the gate.
    void expectSwitch(const Calls& request, const Calls& swap, const Calls& gate) {
        // The old scenes must hear of the request at once. Counted from there, the swap comes on
        // frame 8 and the gate on frame 20, with silence in between, and the loading clip is gone
        // by frame 27.
        EXPECT_EQ(calls(), request);
        driver().frames(7);
        EXPECT_THAT(calls(), IsEmpty());
        driver().frames(1);
        EXPECT_EQ(calls(), swap);
        driver().frames(11);
        EXPECT_EQ(driver().node("Loading").asClip()->currentFrame(), 11);
        EXPECT_THAT(calls(), IsEmpty());
        driver().frames(1);
        EXPECT_EQ(calls(), gate);
        driver().frames(7);
        EXPECT_FALSE(driver().find("Loading"));
        // A waiting scene is off the display, so there is one scene here even when others wait.
        EXPECT_EQ(scenesOnDisplay(), 1);
    }

    int scenesOnDisplay() {
        return std::ranges::count_if(services().stage.root().children(),
                                     [](const auto& child) { return toolkit::asScene(*child) != nullptr; });
    }

    /// While the result is kept, every frame takes this long.
    platform::Connection stall(double millis) {
        // The extra time is added after each frame, on top of whatever the driver itself lets
        // pass. Dropping the connection ends the delay.
        return platform().loop().afterFrame.connect(
            [this, millis] { platform().clock().advanceTo(platform().clock().millis() + millis); });
    }

    double millisUntilStarted() {
        const double from = platform().clock().millis();
        // scene() is empty while a switch is under way, so a value means that the new scene has
        // started.
        driver().waitUntil([&] { return scene().has_value(); });
        return platform().clock().millis() - from;
    }
};

TEST_F(SceneSwitch, ToSceneReplacesTheCurrentSceneAndAllWaitingOnes) {
    stack({ALBUM, PLAY});
    scenes().toScene(SELECT);
    // The current scene goes first, then the waiting ones from the newest to the oldest. All of
    // them are removed before one is deleted, and the new scene is built only after the last
    // deletion.
    expectSwitch({"play _remove", "album _remove", "title _remove"},
                 {"play _delete", "album _delete", "title _delete", "select built"}, {"select _start"});
    EXPECT_FALSE(scenes().getTaikiScene());
}

TEST_F(SceneSwitch, AWaitingSceneKeepsItsTouchTargetsAndComesBack) {
    // The test shares ownership of the clip, so it can still ask about it after the scene has been
    // deleted.
    const display::ClipPtr spinner = current().view().clip("spinner").shared();
    services().myClickManager.setKey(*spinner, 1);
    EXPECT_EQ(scenes().getParentScene(*spinner), &current());

    scenes().addScene(PLAY);
    expectSwitch({"title _taiki"}, {"play built"}, {"play _start"});
    EXPECT_EQ(scenes().getTaikiClass(), TITLE);
    // While its scene waits, the clip belongs to no scene, although its key is kept for the
    // return.
    EXPECT_FALSE(scenes().getParentScene(*spinner));

    scenes().toTaikiFukki();
    // "title" hears _fukki without being built or started again, so it is the same scene as
    // before.
    expectSwitch({"play _remove"}, {"play _delete"}, {"title _fukki"});
    EXPECT_TRUE(services().myClickManager.hitCheck(*spinner));
    goTo(SELECT);
    // Once the scene is gone for good, its touch targets have to be forgotten too.
    EXPECT_FALSE(services().myClickManager.hitCheck(*spinner));
}

TEST_F(SceneSwitch, TwoScenesMayWaitAndEitherMayBeReturnedTo) {
    stack({ALBUM, PLAY});
    EXPECT_THAT([&] { scenes().addScene(SELECT); },
                testing::ThrowsMessage<std::logic_error>("★ERROR:addSceneは二回まで！！！"));
    scenes().toTaikiFukki();
    expectSwitch({"play _remove"}, {"play _delete"}, {"album _fukki"});
    EXPECT_EQ(scenes().getTaikiClass(), TITLE);
    EXPECT_FALSE(scenes().getTaikiAndTaikiScene());

    // Brings back the state with two waiting scenes, now to leave both "play" and "album" in one
    // step.
    stack({PLAY});
    scenes().toTaikiAndTaikiFukki();
    expectSwitch({"play _remove", "album _remove"}, {"play _delete", "album _delete"}, {"title _fukki"});

    scenes().toTaikiFukki();
    // With no scene waiting, the request must not even begin a switch, so the title is still there
    // at once.
    EXPECT_EQ(scene(), TITLE);
}

TEST_F(SceneSwitch, ADoubleTapOnReplayOrBackSwitchesOnce) {
    stack({ALBUM});
    for (const bool back : {false, true}) {
        // The taps fall on frames 0, 5 and 10, around the swap on frame 8. If the third were
        // obeyed, addScene would throw, since two scenes wait by then, and the way back would go
        // on to the title.
        for (int tap = 0; tap < 3; ++tap) { // At the request, before the swap and after it.
            back ? scenes().toTaikiFukki() : scenes().addScene(PLAY);
            driver().frames(5);
        }
        waitForScene(back ? ALBUM : PLAY);
    }
    EXPECT_THAT(calls(), ElementsAre("album _taiki", "play built", "play _start", "play _remove",
                                     "play _delete", "album _fukki"));
}

TEST_F(SceneSwitch, ToSceneDuringAnySwitchLeavesNoSceneHalfRemoved) {
    const std::function<void()> requests[] = {
        [&] { scenes().toScene(SELECT); },
        [&] { scenes().addScene(SELECT); },
        [&] { scenes().toTaikiFukki(); },
    };
    for (const auto& request : requests) {
        // With the swap on frame 8 and the gate on frame 20, these catch a switch right at its
        // request, before its swap and between swap and gate.
        for (const int framesLater : {0, 3, 12}) {
            stack({ALBUM});
            request();
            driver().frames(framesLater);
            goTo(TITLE);

            const Calls heard = calls();
            SCOPED_TRACE(testing::PrintToString(heard));
            const auto selectsBuilt = std::ranges::count(heard, "select built");
            for (const std::string call : {" _remove", " _delete"}) {
                EXPECT_EQ(std::ranges::count(heard, "title" + call), 1);
                EXPECT_EQ(std::ranges::count(heard, "album" + call), 1);
                // "select" is built only if its switch got as far as the swap, so none built, none
                // removed and none deleted is right as well.
                EXPECT_EQ(std::ranges::count(heard, "select" + call), selectsBuilt);
            }
            EXPECT_EQ(scenesOnDisplay(), 1);
            EXPECT_FALSE(scenes().getTaikiScene());
        }
    }
}

TEST_F(SceneSwitch, TheGateWaitsForAWholeSmoothWindow) {
    auto slow = stall(100);
    scenes().toScene(SELECT);
    driver().frames(20);
    // At full speed the gate would have opened on this very frame.
    EXPECT_FALSE(scene());
    slow.reset();
    // The slow frames count for nothing: a full 20 frames at 24 a second, about 833 ms, must
    // follow them.
    EXPECT_NEAR(millisUntilStarted(), 20 * 1000.0 / 24, 50);
}

TEST_F(SceneSwitch, ASlowDeviceIsLetThroughAfterFiveSecondsOfItsOwn) {
    const auto slow = stall(250);
    scenes().toScene(SELECT);
    driver().frames(12);
    platform().deactivate();
    driver().millis(60'000);
    platform().activate();

    services().adManager.checkOKFlg = true;
    ASSERT_TRUE(services().adManager._start_interAdMC());
    driver().frames(100);
    services().adManager._stop_interAdMC();
    // The 12 slow frames have used up about 3000 of the 5000 ms. Neither the minute in the
    // background nor the 100 frames under the interstitial may count, so about 2000 remain.
    EXPECT_NEAR(millisUntilStarted(), 5000 - 12 * 250, 1000);
}

TEST_F(SceneSwitch, ProgressOnceCountedKeepsTheForcedInterstitialComing) {
    save::MyFileManager& progress = services().myFileManager;
    progress.setStagesStatus(1, save::StageStatus::CLEAR);
    progress.setNormalClears(3, true);
    services().toSceneVideoVisChecker(SELECT);
    // The progress has to be counted by this switch before the clear is taken back below.
    waitForScene(SELECT);
    progress.setNormalClears(3, false); // As after going back to an older backup.
    // The constant goes to millis as it stands, so it is a span in milliseconds.
    driver().millis(ForcedInterstitial::INTER_PLAY_MOVIE_SEC);

    services().toSceneVideoVisChecker(TITLE);
    waitForScene(TITLE);
    EXPECT_NE(services().adManager.kirikaeCntNow, ForcedInterstitial::OUT_OF_REACH);
    services().toSceneVideoVisChecker(SELECT);
    // The counter changes at the request itself, so there is no need to wait for the scene.
    EXPECT_EQ(services().adManager.kirikaeCntNow, ForcedInterstitial::OUT_OF_REACH);
}

} // namespace
} // namespace frame
