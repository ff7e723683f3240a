#pragma once

#include "platform/DeviceKind.h"
#include "platform/Files.h"
#include "toolkit/Settings.h"

namespace CLI {
class App;
}

namespace app {

/// What the command line says about where and as what the game runs. An empty folder is the default one.
struct LaunchOptions {
    platform::Path dataDir;
    platform::Path installDir;
    platform::Size screen = platform::DeviceInfo{}.screen;
    platform::DeviceKind deviceKind = platform::DeviceKind::Linux;
    toolkit::Settings settings;

    platform::DeviceInfo device() const { return platform::describeDevice(deviceKind, screen); }
};

/// Adds the options that the game and the author's tool share. `options` must last until they are parsed.
void addLaunchOptions(CLI::App& command, LaunchOptions& options, const std::string& defaultDataDir);

} // namespace app
