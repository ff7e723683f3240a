/*
 * Reads the command line into `LaunchOptions`, builds the desktop platform and the game from them,
 * and returns the result of the platform's loop as the exit code.
 */
#include "app/Main.h"
#include "app/LaunchOptions.h"
#include "platform/desktop/DesktopPlatform.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

int play(const app::LaunchOptions& options) {
    platform::DesktopPlatform desktop({
        .title = options.settings.appName,
        .device = options.device(),
        .storageDir = options.dataDir,
        .installDir = options.installDir,
    });
    // Declared after `desktop`, so it is destroyed first, while the platform that it uses still
    // exists.
    const app::Main game(desktop, options.settings);
    return desktop.run();
}

} // namespace

int main(int argc, char** argv) {
    app::LaunchOptions options;
    CLI::App commandLine(options.settings.appName + ", a comic story game. Play it with the mouse or a finger.",
                         "pomrina");
    try {
        for (const auto& option : options.options("pomrina in the user's data folder"))
            commandLine.add_option_function(option.name, option.take, option.help)->type_name(option.valueName);
        commandLine.parse(argc, argv);
        return play(options);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception. It must be caught before `std::exception`,
        // its base, or it would count as a failure.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pomrina: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
