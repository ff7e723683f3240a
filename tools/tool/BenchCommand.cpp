/*
 * Measures the game against fixed limits and prints a line for each figure. One part runs the
 * desktop backend in real time, as a chain of timers that go from the title to a line of the story
 * and then to suspension. Another plays the whole game with drawing, times each frame through two
 * handlers around the drawing, and then switches scenes to see whether memory grows. The last
 * plays it without drawing and compares the time taken with the time played. A missed limit is
 * marked in the output but does not make the command fail.
 */
#include "app/Main.h"
#include "frame/SceneController.h"
#include "platform/desktop/DesktopPlatform.h"
#include "playthrough/Player.h"
#include "script/Pro.h"
#include "tool/Commands.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace tool {

using frame::SceneId;

namespace {

constexpr double FRAME_MILLIS = 1000.0 / platform::Loop::DEFAULT_FRAME_RATE;
// The caption in benchFrames repeats this number, and another one there repeats the 200 switches,
// so they have to change together.
constexpr double LATE_FRAME_MILLIS = 42;
constexpr int FURTHER_SWITCHES = 200;
/// How long a screen gets to come to rest, and then how long its CPU is measured.
constexpr double SETTLE_MILLIS = 7000;
constexpr double REST_MILLIS = 5000;

// The steady clock serves for durations, as it does not jump when the time is set. The system
// clock counts from 1970 and so can be compared with a moment noted by another process.
template <class Clock>
double millisOf() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double now() {
    return millisOf<std::chrono::steady_clock>();
}

// Processor time of the whole process, not time passed: a thread that sleeps adds nothing.
double cpuMillis() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// "VmRSS" or "VmHWM" of this process.
double megabytes(const std::string& figure) {
    // The file gives kilobytes after the label and a colon, so 133120 comes out as 130. If the
    // file or the label is not there, the result is 0.
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == figure + ":")
            status >> kilobytes;
    return kilobytes / 1024;
}

// A figure equal to its limit still passes. The flush shows each line at once even when the output
// goes to a pipe.
void report(const char* figure, double measured, double limit, const char* unit) {
    std::printf("%-52s %9.2f %-10s at most %g%s\n", figure, measured, unit, limit,
                measured > limit ? "   MISSED" : "");
    std::fflush(stdout);
}

/// The real backend in real time: the launch, and what resting costs.
void benchWindow(double launchedAt) {
    const platform::TemporaryFolder storage;
    platform::DesktopPlatform desktop({.title = "bench", .storageDir = storage.path()});
    app::Main game(desktop);
    frame::Services& services = game.services();
    const auto sinceLaunch = [launchedAt] { return millisOf<std::chrono::system_clock>() / 1000 - launchedAt; };

    // Holds the pending step of the chain. It must live until run returns, because the callbacks
    // assign to it long after measureRest has returned.
    platform::Connection timer;
    const auto measureRest = [&](const char* figure, double limit, const platform::Callback& next) {
        timer = desktop.loop().after(SETTLE_MILLIS, [&, figure, limit, next] {
            // The start is read when this inner timer is set, after the settling time, so that
            // settling does not count. 50 ms of CPU in the 5000 ms come to 1 % of a core.
            timer = desktop.loop().after(REST_MILLIS, [figure, limit, next, start = cpuMillis()] {
                report(figure, 100 * (cpuMillis() - start) / REST_MILLIS, limit, "% of a core");
                next();
            });
        });
    };
    // The steps stand in reverse, since each names the one that follows it: the title leads to
    // restOnALine, that to suspend, and that to quitting.
    const auto suspend = [&] {
        desktop.system().deactivated.emit();
        measureRest("CPU while suspended", 0.5, [&] { desktop.system().quit(0); });
    };
    const auto restOnALine = [&] {
        services.pro.startDash = true;
        services.sceneController.toScene(SceneId::PomriScene, false);
        measureRest("CPU while resting on a line", 10, suspend);
    };

    platform::Connection watch = desktop.loop().afterFrame.connect([&] {
        if (desktop.loop().frameCount() == 1)
            report("launch to the first picture", sinceLaunch(), 0.3, "s");
        if (services.sceneController.getStartScene()) {
            report("launch to a title that takes taps", sinceLaunch(), 1, "s");
            measureRest("CPU while resting on the title", 10, restOnALine);
            // Without this, each later frame with a start scene would report the title and begin
            // the measurement again.
            watch.reset();
        }
    });
    desktop.run();
}

/// The whole playthrough with every frame drawn. A frame's time includes the taps and saves before it.
void benchFrames(bool listLate) {
    platform::HeadlessPlatform platform;
    platform.screen().watched = true;
    double frameStart = now();
    double logicEnd = 0;
    // Connected before the game is built, while afterDrawing is connected after it. The split
    // between logic and drawing relies on the handlers running in that order.
    const auto beforeDrawing = platform.loop().afterFrame.connect([&] { logicEnd = now(); });
    app::Main game(platform);
    frame::SceneController& scenes = game.services().sceneController;

    std::vector<float> times;
    // The longest logic of a frame under the loading clip, which is where a scene is built, and whose it was.
    double thisSwitch = 0;
    double longestBuild = 0;
    std::string slowestScene;
    int outside = 0;
    int late = 0;
    const auto afterDrawing = platform.loop().afterFrame.connect([&] {
        const double time = now() - frameStart;
        times.push_back(static_cast<float>(time));
        if (!scenes.getStartScene()) {
            // The first frame counts as 0 because its time began before the game was built.
            thisSwitch = times.size() > 1 ? std::max(thisSwitch, logicEnd - frameStart) : 0;
        } else {
            // The first frame with a start scene closes the switch, and only now can the scene
            // that was built be named.
            if (thisSwitch > longestBuild) {
                longestBuild = thisSwitch;
                slowestScene = std::string(frame::sceneName(*scenes.getStartClass())) + ", stage " +
                               std::to_string(game.services().pro.selectedStageNo);
            }
            thisSwitch = 0;
            // The comma counts a late frame whether or not it is to be listed.
            if (++outside; time > LATE_FRAME_MILLIS && (++late, listLate))
                std::fprintf(stderr, "late: %.0f ms, %.0f of them logic, stage %d, %s\n", time,
                             logicEnd - frameStart, game.services().pro.selectedStageNo,
                             std::string(frame::sceneName(*scenes.getStartClass())).c_str());
        }
        // Set last, so that the bookkeeping above does not count towards the next frame.
        frameStart = now();
    });
    playthrough::Player player(platform, game.services());
    player.playGame();
    // Read before the further switches, as this mark can only rise and they are not part of the
    // playthrough.
    const double peak = megabytes("VmHWM");

    // Sorting turns positions into percentiles: of 60,000 frames, the one at 59,400 is the 99th.
    std::ranges::sort(times);
    report("one frame, logic and drawing: median", times[times.size() / 2], 5, "ms");
    report("one frame, logic and drawing: 99th percentile", times[times.size() * 99 / 100], 20, "ms");
    // Three late frames in 12,000 give 0.5.
    report("frames over 42 ms outside the loading clip", 2000.0 * late / outside, 1, "in 2,000");
    report("building a scene, the slowest", longestBuild, 100, "ms");
    std::printf("%-52s %s\n", "  which was", slowestScene.c_str());
    report("peak memory over the playthrough", peak, 130, "MB");

    // Clearing keeps the vector's storage. The handler still adds a time for each frame, and new
    // storage would otherwise show up as growth.
    times.clear();
    const double before = megabytes("VmRSS");
    driver::Driver driver(platform, game.stage());
    constexpr SceneId ROUND[] = {SceneId::PomriScene, SceneId::CollectionScene, SceneId::TitleScene,
                                 SceneId::StageSelectScene};
    for (int i = 0; i < FURTHER_SWITCHES; ++i) {
        scenes.toScene(ROUND[i % std::size(ROUND)], false);
        driver.waitUntil([&] { return scenes.getStartScene() != nullptr; });
        // One second of game time in each scene; the 200 switches visit each of the four 50 times.
        driver.frames(platform::Loop::DEFAULT_FRAME_RATE);
    }
    report("growth over 200 further scene switches", megabytes("VmRSS") - before, 2, "MB");
}

void benchLogic() {
    const double start = now();
    platform::HeadlessPlatform platform;
    app::Main game(platform);
    playthrough::Player(platform, game.services()).playGame();
    const double gameTime = static_cast<double>(platform.loop().frameCount()) * FRAME_MILLIS;
    // A limit of 1 means playing 200 times as fast as the game runs: 600,000 ms of play done in
    // 2,000 ms give 0.67.
    report("the playthrough without drawing", 200 * (now() - start) / gameTime, 1, "/200 of its time");
}

} // namespace

void benchCommand(Command command) {
    struct Options {
        std::string part;
        // Without --launched-at the count starts here, and what the process did earlier is left
        // out.
        double launchedAt = millisOf<std::chrono::system_clock>() / 1000;
        bool listLate = false;
    };
    // Shared with the work below, because the options are filled in and read after this function
    // has returned.
    const auto options = std::make_shared<Options>();
    command.option("part", options->part, "window, frames or logic; scripts/bench runs all three");
    command.option("--launched-at", options->launchedAt, "When the process was started, in seconds since 1970");
    command.flag("--late", options->listLate, "List the frames that take too long");
    command.run([options] {
        if (options->part == "window")
            benchWindow(options->launchedAt);
        else if (options->part == "frames")
            benchFrames(options->listLate);
        else if (options->part == "logic")
            benchLogic();
        else
            throw std::runtime_error("the parts are window, frames and logic");
    });
}

} // namespace tool
