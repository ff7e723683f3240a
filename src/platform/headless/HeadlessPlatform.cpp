/*
 * Runs the game without a window, on a clock that moves only when told to. `runFrames` and
 * `runMillis` both go through `runNext`, which jumps the clock to the next due task and runs it,
 * so waiting costs no real time. Once the system has an exit code, no further task is run.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/desktop/DefaultFolders.h"
#include "platform/desktop/HtmlView.h"
#include "platform/desktop/SdlGraphics.h"

namespace platform {

namespace {

/// Lets 24 frames fit into 1000 ms although their periods add up with a rounding error.
constexpr double ROUNDING_SLACK = 1e-4;

Folders makeFolders(const HeadlessOptions& options, const Path& scratch) {
    Folders folders{
        .storage = options.storageDir.empty() ? scratch / "storage" : options.storageDir,
        .install = options.installDir.empty() ? defaultInstallDir() : options.installDir,
        .home = scratch / "home",
    };
    // The install folder is only read from here on out of the options or the default; it is not
    // created.
    std::filesystem::create_directories(folders.storage);
    std::filesystem::create_directories(folders.home);
    return folders;
}

} // namespace

// `makeFolders` needs the path of `scratch_`, so that member must be constructed before `files_`.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : random_(options.seed), graphics_(options.graphics), screen_(options.device.screen),
      files_(makeFolders(options, scratch_.path())), system_(options.device) {}

Graphics& HeadlessPlatform::graphics() {
    // Made on first use if the options brought none. `SdlGraphics` throws without its font, so a
    // run that draws nothing does not need the font.
    if (!graphics_)
        graphics_ = std::make_shared<SdlGraphics>();
    return *graphics_;
}

std::unique_ptr<WebView> HeadlessPlatform::createWebView() {
    return std::make_unique<HtmlView>(*this);
}

void HeadlessPlatform::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const std::int64_t framesBefore = loop_.frameCount();
        const int rate = loop_.frameRate() > 0 ? loop_.frameRate() : Loop::DEFAULT_FRAME_RATE;
        const double end = clock_.millis() + 1000.0 / rate;
        while (loop_.frameCount() == framesBefore) {
            // While frames run, the limit is the next due time itself, so tasks run until one of
            // them counts a frame. With a frame rate of 0, only tasks within one default period
            // run, and then the clock moves to its end.
            if (!runNext(loop_.frameRate() > 0 ? *loop_.nextDue() : end)) {
                clock_.advanceTo(end);
                break;
            }
        }
    }
}

void HeadlessPlatform::runMillis(double millis) {
    const double end = clock_.millis() + millis;
    // The end is fixed beforehand, so tasks that these tasks schedule run too if they fall due in
    // time.
    while (runNext(end)) {
    }
    clock_.advanceTo(end);
}

bool HeadlessPlatform::runNext(double limit) {
    const auto due = loop_.nextDue();
    // At 24 frames a second a period is 41.666… ms, and 24 of them may add up to slightly over
    // 1000; the slack still lets the last one in.
    if (system_.exitCode || !due || *due > limit + ROUNDING_SLACK)
        return false;
    // The clock moves first, so that a task reads its own due time.
    clock_.advanceTo(*due);
    loop_.runDue();
    return true;
}

void HeadlessPlatform::close() {
    // Listeners hear of the deactivation and then of the exit before `quit` is called.
    deactivate();
    system_.exiting.emit();
    system_.quit(0);
}

} // namespace platform
