/*
 * Checks the tick-by-tick timing of animation segments, loops, fades, moves, pauses and delays.
 * The fixture puts a runner on a nine-frame actor; a tick lets the stage advance a frame and then
 * calls the runner, which notices stops and calls back. Fades and moves step in that call alone,
 * so their tests leave the stage frames out.
 */
#include "support/StageFixture.h"
#include "toolkit/AnimationController.h"
#include "toolkit/AnimationStoper.h"
#include "toolkit/DelayFunction.h"
#include "toolkit/KUtil.h"
#include "toolkit/MoveAnimation.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using testing::ElementsAre;

class Animation : public support::StageFixture {
protected:
    Animation() {
        // The stops on 1, 5 and 9 cut the actor into a rest, wave on 2 to 5 and bow on 6 to 9.
        // Nest holds an actor already at rest beside three nested clips that have no stops.
        library.addClips(R"({
          "Actor": {"frames": 9, "labels": {"wave": 2, "bow": 6}, "script": {"1, 5, 9": "stop"}},
          "Nest": {"frames": 9, "children": [
            {"name": "resting", "clip": "Actor"},
            {"name": "child", "frames": 9, "children": [
              {"name": "grandchild", "frames": 9, "children": [{"name": "deep", "frames": 9, "children": []}]}]}]}
        })");
        actor = show("Actor");
        runner = std::make_unique<AnimationController>(*actor);
        runner->finishFunc = [this] { ++reports; };
    }

    /// Answers the actor's frame after each tick.
    std::vector<int> tick(int count) {
        std::vector<int> frames;
        while (count-- > 0) {
            // The stage moves first: wave starts on frame 2, so the runner sees 3 on the first
            // tick.
            driver.frames();
            runner->play_loop();
            frames.push_back(actor->currentFrame());
        }
        return frames;
    }

    display::ClipPtr actor;
    std::unique_ptr<AnimationController> runner;
    int reports = 0;
};

TEST_F(Animation, ASegmentShowsTheClipAndReportsOnceAtItsStop) {
    actor->setVisible(false);
    runner->startAnimation("wave");
    EXPECT_TRUE(actor->visible());
    tick(2);
    EXPECT_EQ(reports, 0);
    EXPECT_THAT(tick(1), ElementsAre(5));
    EXPECT_EQ(reports, 1);

    // The first report has used the callback up, so the second segment ends in silence.
    runner->startAnimationWithNumber(6);
    tick(9);
    EXPECT_EQ(reports, 1);
}

TEST_F(Animation, TheArgumentGoesWithItsReportAndTheNextOneMayBeSetThere) {
    std::vector<std::string> heard;
    runner->finishArg = "first";
    runner->finishFunc = [&](const std::string& text) {
        // Both members are overwritten while this callback still runs and goes on to use its
        // captures and its text, so the runner must take them out before calling.
        runner->finishArg = "second";
        runner->finishFunc = [&](const std::string& next) { heard.push_back(next); };
        runner->startAnimation("bow");
        heard.push_back(text);
    };
    runner->startAnimation("wave");
    tick(9);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_EQ(runner->finishArg, "");
}

TEST_F(Animation, ALoopReportsOnlyAfterLoopStopAndSurvivesANewRunner) {
    runner->startLoopAnimation("wave");
    // On the tick that would show the stop on 5 the loop goes back to 2. Starting the same loop
    // again does not rewind it.
    EXPECT_THAT(tick(4), ElementsAre(3, 4, 2, 3));
    runner->startLoopAnimation("wave");
    EXPECT_EQ(actor->currentFrame(), 3);

    const auto old = std::exchange(runner, std::make_unique<AnimationController>(*actor));
    runner->loopSetStat(old->loopGetLabel());
    runner->loopSetNowAnimFrame(old->loopGetNowAnimFrame());
    runner->finishFunc = old->finishFunc;
    EXPECT_THAT(tick(2), ElementsAre(4, 2));
    EXPECT_EQ(reports, 0);

    runner->loopStop();
    EXPECT_THAT(tick(4), ElementsAre(3, 4, 5, 5));
    EXPECT_EQ(reports, 1);
}

TEST_F(Animation, StopAnimationDropsTheWorkButKeepsTheCallback) {
    runner->startLoopAnimation("wave");
    runner->startFadeOut(1);
    runner->stopAnimation();
    EXPECT_THAT(tick(4), testing::Each(1));
    EXPECT_EQ(reports, 0);
    runner->startAnimation("bow");
    tick(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(Animation, TheTriggerStartsTheSecondClip) {
    const auto second = show("Actor");
    runner->setMiddleAnime(4, *second);
    runner->startAnimation("wave");
    tick(1);
    EXPECT_FALSE(second->visible());
    tick(1);
    EXPECT_TRUE(second->visible() && second->isPlaying());
    EXPECT_EQ(second->currentFrame(), 2);
}

TEST_F(Animation, AFadeInStartedByAFadeOutsCallbackStepsInTheSameTick) {
    runner->startFadeOut(4);
    runner->finishFunc = [this] {
        runner->startFadeIn(2);
        runner->finishFunc = [this] { ++reports; };
    };
    std::vector<double> alphas;
    // The limit of 20 ends the loop if no report comes. The fade out steps by a quarter and reads
    // 0 on ticks four and five; the fade in steps by a half from tick six, and its report comes on
    // tick nine, two ticks after alpha first reads 1.
    while (reports == 0 && alphas.size() < 20) {
        runner->play_loop();
        alphas.push_back(actor->alpha());
    }
    EXPECT_THAT(alphas, ElementsAre(0.75, 0.5, 0.25, 0, 0, 0.5, 1, 1, 1));
    EXPECT_FALSE(actor->touchChildren());
}

TEST_F(Animation, ACallbackMayDestroyTheRunner) {
    runner->startFadeOut(0);
    runner->finishFunc = [this] { runner.reset(); };
    // This call only brings alpha to 0. The callback comes in the second call, which must not
    // touch the runner's members afterwards.
    runner->play_loop();
    EXPECT_EQ(actor->alpha(), 0);
    runner->play_loop();
    EXPECT_FALSE(runner);
}

TEST_F(Animation, ThePauserKeepsToItsDepthAndRestartsOnlyWhatItStopped) {
    const auto nest = show("Nest");
    const auto playing = [&] {
        std::vector<bool> states{nest->isPlaying()};
        for (const char* path : {"resting", "child", "child.grandchild", "child.grandchild.deep"})
            states.push_back(nest->clip(path).isPlaying());
        return states;
    };
    AnimationStoper stoper;
    stoper.goStop(*nest, 1);
    // Depth 1 reaches children and grandchildren, but neither the given clip itself nor deep.
    EXPECT_THAT(playing(), ElementsAre(true, false, false, false, true));
    stoper.goStop(nest->clip("child"), AnimationStoper::ALL_LEVELS);
    EXPECT_THAT(playing(), ElementsAre(true, false, false, false, false));
    stoper.goPlay();
    EXPECT_THAT(playing(), ElementsAre(true, false, true, true, true));

    // The pauser forgets what it has restarted, so child, stopped here by other means, stays
    // stopped.
    KUtil::mcAnimAllStop(*nest);
    stoper.goPlay();
    EXPECT_THAT(playing(), ElementsAre(true, false, false, true, true));
}

TEST_F(Animation, AMoveReportsOnTheTickAfterItArrives) {
    MoveAnimation move(*actor);
    move.finishFunc = [this] { ++reports; };
    // A tick covers 2240 / 18, about 124.4 units, so tick 9 stands at 0 and tick 18 at -1120; the
    // report waits for tick 19.
    move.moveToX(1120, -1120, 18);
    for (int tick = 1; tick <= 18; ++tick) {
        move.play_loop();
        EXPECT_NEAR(actor->x(), 1120 - 2240.0 * tick / 18, 1e-9);
    }
    EXPECT_EQ(reports, 0);
    move.play_loop();
    EXPECT_EQ(reports, 1);

    move.moveToX(0, 50, 0);
    move.play_loop();
    EXPECT_EQ(actor->x(), 50);
}

TEST(Delay, FiresOnTheTickAfterItsCountEachTimeItIsStarted) {
    int calls = 0;
    DelayFunction delay(2, [&] { ++calls; });
    EXPECT_FALSE(delay.play_loop());
    for (int round = 1; round <= 2; ++round) {
        delay.startDelayCount();
        // Braces run the four calls from left to right. With a count of 2 the third one fires, and
        // the callback is kept for the next round.
        const std::vector fired{delay.play_loop(), delay.play_loop(), delay.play_loop(), delay.play_loop()};
        EXPECT_THAT(fired, ElementsAre(false, false, true, false));
        EXPECT_EQ(calls, round);
    }
}

} // namespace
} // namespace toolkit
