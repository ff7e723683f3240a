#pragma once

#include "platform/DeviceKind.h"
#include "platform/Files.h"
#include "toolkit/Settings.h"

#include <functional>
#include <vector>

namespace app {

/// Where and as what the game runs. The game and the author's tool read it from the same command-line options.
struct LaunchOptions {
    /// One option. `take` stores its value, or throws `std::invalid_argument` with a line for the user.
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        std::function<void(const std::string&)> take;
    };

    /// The options that fill this object, which must outlive them.
    std::vector<Option> options(const std::string& defaultDataDir);
    platform::DeviceInfo device() const { return platform::describeDevice(deviceKind, screen); }

    platform::Path dataDir;    ///< Empty for the default.
    platform::Path installDir; ///< Empty for the default.
    platform::Size screen = platform::DeviceInfo{}.screen;
    platform::DeviceKind deviceKind = platform::DeviceKind::Linux;
    toolkit::Settings settings;
};

} // namespace app
