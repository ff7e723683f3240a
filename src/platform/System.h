#pragma once

#include "platform/Geometry.h"
#include "platform/Signal.h"

#include <string>

namespace platform {

/// What the device says about itself. The game tells platforms apart by words in these texts.
struct DeviceInfo {
    std::string os = "Linux";
    std::string manufacturer = "Linux desktop";
    Size screen{640, 1120}; ///< In pixels.
    std::string language = "ja";

    bool isWindows() const { return os.find("Windows") != std::string::npos; }
    bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
    bool isIOS() const { return manufacturer.find("iOS") != std::string::npos; }
};

/// The app's life on the device, and the ways out of it.
class System {
public:
    virtual ~System() = default;

    virtual const DeviceInfo& device() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    /// Hands the address to the browser, or to the app that owns its scheme.
    virtual void openUrl(const std::string& url) = 0;
    /// One line for whoever started the game, on standard error.
    virtual void warn(const std::string& message) = 0;
    /// Ends the loop once the current callback returns. The first code given holds.
    virtual void quit(int exitCode) = 0;

    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
};

} // namespace platform
