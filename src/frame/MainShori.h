#pragma once

#include "frame/Services.h"
#include "platform/Signal.h"

#include <cstdint>

namespace frame {

/// Suspends the whole app when it goes to the background or a video advert plays, and resumes it. After a long
/// absence the game returns to the title; on Android it has quit by then.
class MainShori {
public:
    static constexpr int LONG_ABSENCE_SECONDS = 900;
    /// A video advert may lead the player to a shop, so the app waits longer before it quits.
    static constexpr int VIDEO_ABSENCE_SECONDS = 1800;

    /// Fits the display to the device's screen. Comes before anything that reads the display size.
    static void _constract(platform::Platform& platform, display::Stage& stage, toolkit::Settings& settings);

    /// Follows the device's activate, deactivate and exiting events from now on.
    explicit MainShori(Services& services);
    MainShori(const MainShori&) = delete;
    MainShori& operator=(const MainShori&) = delete;

    void _chudan();
    /// Returns to the title after `chudan_sec` seconds away. Does nothing while a video advert plays: its end
    /// calls again.
    void _active(int chudan_sec = LONG_ABSENCE_SECONDS);
    void _exit();

private:
    void armAndroidExit();
    void disarmAndroidExit();
    std::int64_t secondsAway() const;
    void returnToTitle();
    void resumeAdverts(bool afterVideo);

    Services& services_;
    platform::Connection activated_;
    platform::Connection deactivated_;
    platform::Connection exiting_;
    platform::Connection awayCheck_;
};

} // namespace frame
