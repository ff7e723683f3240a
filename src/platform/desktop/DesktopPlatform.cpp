/*
 * Ties the window, sound, timers and signals into one main loop on the calling thread. Each round
 * sleeps until an event, a due callback or a wake from elsewhere, then handles input, updates the
 * audio, repairs the screen and runs what is due. The exit code in system_ is what ends it.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DefaultFolders.h"
#include "platform/desktop/HtmlView.h"

#include <SDL.h>
#include <cmath>

namespace platform {

namespace {

// One hour in milliseconds. The cap keeps a far-off due time within SDL's int; waking early only
// costs one more round.
constexpr double LONGEST_SLEEP = 3'600'000;

/// Ends the loop's sleep. Any thread may call it.
void wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

Folders findFolders(const DesktopOptions& options) {
    const Path install = options.installDir.empty() ? defaultInstallDir() : options.installDir;
    if (std::error_code error; !std::filesystem::is_directory(install / "clips", error))
        throw std::runtime_error("the game's data is not in " + install.string());
    return {
        .storage =
            std::filesystem::absolute(options.storageDir.empty() ? defaultStorageDir() : options.storageDir),
        .install = std::filesystem::absolute(install),
        .home = defaultHomeDir(),
    };
}

} // namespace

// findFolders throws before screen_ is built, so missing data is reported without a window.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : stopSignals_(wake), files_(findFolders(options)), random_(std::random_device{}()),
      system_(options.device), screen_(options.title, options.device.screen, files_.installDir() / "icon.svg"),
      audio_(loop_, clock_, files_, system_, wake) {}

std::unique_ptr<WebView> DesktopPlatform::createWebView() {
    return std::make_unique<HtmlView>(*this);
}

// Each step may set the exit code, so it is tested again before the next one.
int DesktopPlatform::run() {
    const auto running = [this] { return !system_.exitCode(); };
    while (running()) {
        waitForEvents();
        if (running() && stopSignals_.received())
            close();
        if (running())
            audio_.update();
        if (running()) {
            screen_.repair();
            loop_.runDue();
        }
    }
    return *system_.exitCode();
}

void DesktopPlatform::waitForEvents() {
    constexpr int FOR_EVER = -1;
    int patience = FOR_EVER;
    // Rounded up, since a callback due in 0.3 ms would otherwise give 0 and spin until its time
    // came. An overdue one gives 0.
    if (stopSignals_.received())
        patience = 0;
    else if (const auto due = loop_.nextDue())
        patience = static_cast<int>(std::ceil(std::clamp(*due - clock_.millis(), 0.0, LONGEST_SLEEP)));

    SDL_Event event;
    // The first event only ends the sleep; the rest of the queue is emptied before the round goes
    // on.
    for (bool got = SDL_WaitEventTimeout(&event, patience); got && !system_.exitCode();
         got = SDL_PollEvent(&event))
        handle(event);
}

void DesktopPlatform::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        return close();
    screen_.handle(event);
    setActive(screen_.active());
}

void DesktopPlatform::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        (active ? system_.activated : system_.deactivated).emit();
}

// Deactivation is reported before the exit, and only if the game was active. If a listener has
// already quit with a code, that code stands.
void DesktopPlatform::close() {
    setActive(false);
    system_.exiting.emit();
    system_.quit(0);
}

} // namespace platform
