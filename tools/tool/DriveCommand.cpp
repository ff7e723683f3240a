/*
 * Runs a script of steps against the game without a window. The steps come from a file, from
 * standard input or from the command line, and end up as one text with a step to each line.
 * Results go to standard output and the platform's warnings to standard error, so the two can be
 * told apart.
 */
#include "app/LaunchOptions.h"
#include "app/Main.h"
#include "driver/Script.h"
#include "platform/desktop/StorageLock.h"
#include "tool/Commands.h"

#include <fstream>
#include <iostream>

namespace tool {

namespace {

struct DriveOptions {
    std::string scriptFile;
    std::vector<std::string> steps;
    app::LaunchOptions launch;
    int seed = 1;
};

std::string readAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string readScript(const std::string& file) {
    if (file == "-")
        return readAll(std::cin);
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file);
    return readAll(in);
}

void drive(const DriveOptions& options) {
    // The two sides are equal when both are given or neither is, and both cases are refused.
    if (options.scriptFile.empty() == options.steps.empty())
        throw std::runtime_error("give either a script or steps with -e");
    std::string script = options.steps.empty() ? readScript(options.scriptFile) : "";
    for (const std::string& step : options.steps)
        script += step + '\n';

    platform::HeadlessPlatform platform({
        .device = options.launch.device(),
        .storageDir = options.launch.dataDir,
        .installDir = options.launch.installDir,
        .seed = static_cast<std::uint64_t>(options.seed),
    });
    // Taken before the game is built and released after it is gone, since locals are destroyed in
    // reverse order.
    const platform::StorageLock lock(platform.files().storageDir());
    const platform::Connection warnings = platform.loop().afterFrame.connect([&] {
        // The exchange empties the list, so a warning is printed once and not again after every
        // later frame.
        for (const std::string& line : std::exchange(platform.system().warnings, {}))
            std::cerr << "warning: " << line << '\n';
    });

    app::Main game(platform, options.launch.settings);
    driver::Driver driver(platform, game.stage());
    driver::runScript(script, options.steps.empty() ? options.scriptFile : "-e", driver, platform, std::cout);
    platform.close();
}

} // namespace

void driveCommand(Command command) {
    // Kept alive by the work's own copy of the pointer until the steps have run.
    const auto options = std::make_shared<DriveOptions>();
    command.option("script", options->scriptFile, "A file of steps, one to a line; - for standard input");
    command.option("-e,--step", options->steps, "Steps given here instead");
    for (const auto& option : options->launch.options("a temporary folder"))
        command.option(option.name, option.valueName, option.take, option.help);
    command.option("--seed", options->seed, "The same seed and steps always give the same run");
    command.footer("Steps:\n" + driver::describeSteps());
    command.run([options] { drive(*options); });
}

} // namespace tool
