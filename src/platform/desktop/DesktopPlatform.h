#pragma once

#include "platform/Platform.h"
#include "platform/desktop/CurlWebClient.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/FileKeyValueStore.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlGraphics.h"
#include "platform/desktop/SdlScreen.h"
#include "platform/desktop/StandInNative.h"
#include "platform/desktop/StopSignals.h"
#include "platform/desktop/StorageLock.h"
#include "platform/desktop/SystemClock.h"

namespace platform {

struct DesktopOptions {
    std::string title;
    DeviceInfo device; ///< Its screen gives the window's shape.
    Path storageDir;   ///< Empty for the user's data folder.
    Path installDir;   ///< Empty for the one beside the running program.
};

/// A desktop computer: a window, real time and real sound.
class DesktopPlatform final : public Platform {
public:
    /// Throws, with one line for the player, if the game cannot start here.
    explicit DesktopPlatform(const DesktopOptions& options);

    Loop& loop() override { return loop_; }
    const Clock& clock() override { return clock_; }
    Random& random() override { return random_; }
    Graphics& graphics() override { return graphics_; }
    Screen& screen() override { return screen_; }
    Audio& audio() override { return audio_; }
    Files& files() override { return files_; }
    KeyValueStore& keyValues() override { return keyValues_; }
    System& system() override { return system_; }
    WebClient& web() override { return web_; }
    std::unique_ptr<WebView> createWebView() override;
    Native& native() override { return native_; }

    /// Runs the game until it quits or is closed, asleep whenever nothing is due. Answers the exit code.
    int run();

private:
    void waitForEvents();
    void handle(const SDL_Event& event);
    void setActive(bool active);
    void close();

    StopSignals stopSignals_;
    LocalFiles files_;
    StorageLock lock_{files_.storageDir()};
    FileKeyValueStore keyValues_{files_};
    SystemClock clock_;
    Loop loop_{clock_};
    Random random_;
    DesktopSystem system_;
    SdlGraphics graphics_;
    SdlScreen screen_;
    SdlAudio audio_;
    CurlWebClient web_{loop_};
    StandInNative native_{*this};
    bool active_ = true;
};

} // namespace platform
