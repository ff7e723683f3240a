#pragma once

#include "platform/DeviceKind.h"
#include "platform/Platform.h"
#include "platform/desktop/FileKeyValueStore.h"
#include "platform/headless/FallibleFiles.h"
#include "platform/headless/HeadlessScreen.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingNative.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/headless/RecordingWebClient.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/headless/VirtualClock.h"

namespace platform {

struct HeadlessOptions {
    DeviceInfo device; ///< See `describeDevice`.
    Path storageDir;   ///< Empty for a temporary one. Give two platforms the same to start the game again.
    Path installDir;   ///< Empty for the one beside the running program.
    std::uint64_t seed = 1;
    std::shared_ptr<Graphics> graphics; ///< To share the font and its letters; else made when first needed.
};

/// A device without window, speaker or real time. Nothing happens until one of the `run` calls, and the same
/// calls always give the same run. Files, text measurement and drawing are real. The accessors answer the
/// recording classes, so a test reads `platform.audio().played()` or `platform.system().openedUrls`.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    Loop& loop() override { return loop_; }
    VirtualClock& clock() override { return clock_; }
    Random& random() override { return random_; }
    Graphics& graphics() override;
    HeadlessScreen& screen() override { return screen_; }
    RecordingAudio& audio() override { return audio_; }
    FallibleFiles& files() override { return files_; }
    KeyValueStore& keyValues() override { return keyValues_; }
    RecordingSystem& system() override { return system_; }
    RecordingWebClient& web() override { return web_; }
    std::unique_ptr<WebView> createWebView() override;
    RecordingNative& native() override { return native_; }

    // Once the game has quit, these run nothing.

    /// Runs until `count` more frames have ended, with the timers between them. At frame rate 0 the time that
    /// the frames would have taken passes instead.
    void runFrames(int count = 1);
    /// Runs every timer and frame that falls due in the next `millis`, the last moment included.
    void runMillis(double millis);

    /// Pointer input as from a window, at a position in the screen's pixels.
    void pointer(PointerInput::Action action, Point position) { screen_.pointer.emit({action, position}); }

    void activate() { system_.activated.emit(); }
    void deactivate() { system_.deactivated.emit(); }
    /// What closing the window does: deactivate, then exiting, then exit code 0.
    void close();

private:
    /// Runs the next timers or frame if they fall due by the clock reading `limit`.
    bool runNext(double limit);

    TemporaryFolder scratch_;
    VirtualClock clock_;
    Loop loop_{clock_};
    Random random_;
    std::shared_ptr<Graphics> graphics_;
    HeadlessScreen screen_;
    FallibleFiles files_;
    FileKeyValueStore keyValues_{files_};
    RecordingAudio audio_{loop_, clock_, files_};
    RecordingSystem system_;
    RecordingWebClient web_{loop_};
    RecordingNative native_{*this};
};

} // namespace platform
