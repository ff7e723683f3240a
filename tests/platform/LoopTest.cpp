/*
 * Checks the order and timing of timers and frames on a headless platform, whose clock moves only
 * as the tests run or set it. Callbacks made by note() append a word to a shared log, which then
 * shows what ran and in which order.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

struct LoopTest : testing::Test {
    Callback note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    HeadlessPlatform device;
    Loop& loop = device.loop();
    std::vector<std::string> log;
};

TEST_F(LoopTest, RunsTimersInOrderBetweenTheFrames) {
    // Connected in reverse, so the order in the log comes from the loop and not from connecting.
    const Connection listeners[] = {loop.afterFrame.connect(note("draw")), loop.frame.connect(note("frame")),
                                    loop.beforeFrame.connect(note("advance"))};
    const Connection timers[] = {loop.after(50, note("late")), loop.after(1, note("first")),
                                 loop.after(1, note("second"))};
    // At 24 frames a second the first frame falls at about 41.7 ms, between the timers at 1 and 50
    // ms, and the second only after 83 ms.
    device.runMillis(60);
    EXPECT_THAT(log, ElementsAre("first", "second", "advance", "frame", "draw", "late"));
    EXPECT_FALSE(timers[0].active());
}

TEST_F(LoopTest, KeepsTwentyFourFramesASecondWithoutDrift) {
    const auto start = device.clock().wallSeconds();
    device.runMillis(600'000);
    // Rounding each frame to 42 ms would give only 14285 frames here instead of 14400.
    EXPECT_EQ(loop.frameCount(), 24 * 600);
    device.runFrames(24 * 600);
    EXPECT_EQ(device.clock().wallSeconds() - start, 1200);
}

TEST_F(LoopTest, DropsWhatAStallMadeItMiss) {
    const Connection tick = loop.every(100, note("tick"));
    // Jumps over 50 ticks and 120 frames without running the loop. One of each is made up for, and
    // the rest are dropped.
    device.clock().advanceTo(5000);
    device.runMillis(10);
    EXPECT_EQ(loop.frameCount(), 1);
    EXPECT_THAT(log, ElementsAre("tick"));
}

TEST_F(LoopTest, AtFrameRateZeroOnlyTimersAreDue) {
    loop.setFrameRate(0);
    Connection tick = loop.every(400, note("tick"));
    // Even without frames this lets a second pass, so the ticks at 400 and 800 ms run.
    device.runFrames(24);
    EXPECT_EQ(loop.frameCount(), 0);
    EXPECT_THAT(log, ElementsAre("tick", "tick"));

    tick.reset();
    EXPECT_EQ(loop.nextDue(), std::nullopt);
    loop.setFrameRate(24);
    device.runMillis(1000);
    EXPECT_EQ(loop.frameCount(), 24);
}

TEST_F(LoopTest, ATimerMayEndItselfAndOneDueWithIt) {
    Connection first, second;
    first = loop.every(10, [&, word = std::string(40, 'x')] {
        // The callback ends its own timer while running, so its captured word must outlive the
        // reset. The second timer is due at the same moment and must stay silent.
        first.reset();
        second.reset();
        log.push_back(word);
    });
    second = loop.after(10, note("second"));
    device.runMillis(100);
    EXPECT_THAT(log, ElementsAre(std::string(40, 'x')));
}

TEST_F(LoopTest, NothingRunsAfterQuittingAndTheFirstCodeHolds) {
    const Connection timers[] = {loop.after(5, [&] { device.system().quit(3); }), loop.after(9, note("late"))};
    device.runFrames(5);
    // Closing after quit(3) must not replace the exit code.
    device.close();
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(device.system().exitCode, 3);
}

TEST_F(LoopTest, TheVirtualCalendarRunsOnFromWhereItIsSet) {
    device.runMillis(700);
    device.clock().setLocalTime({2024, 2, 28, 23, 59, 59});
    device.runMillis(1000);
    // 2024 is a leap year, so the day after 28 February is the 29th.
    const LocalTime now = device.clock().localTime(device.clock().wallSeconds());
    EXPECT_THAT(now, testing::FieldsAre(2024, 2, 29, 0, 0, 0));
}

} // namespace
