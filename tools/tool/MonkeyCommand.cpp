/*
 * Runs the monkey once for each seed in a row, all with the same number of frames.
 */
#include "playthrough/Monkey.h"
#include "tool/Commands.h"

#include <iostream>
#include <memory>

namespace tool {

void monkeyCommand(Command command) {
    struct Options {
        int seed = 1;
        int runs = playthrough::MONKEY_SETTINGS;
        int frames = 20'000;
    };
    const auto options = std::make_shared<Options>();
    command.option("--seed", options->seed,
                   "The first run's seed, which also picks the device, screen and server");
    command.option("--runs", options->runs, "How many seeds, counting up");
    command.option("--frames", options->frames, "The length of each run");
    command.run([options] {
        // A first seed of 5 and 3 runs give 5, 6 and 7.
        for (int seed = options->seed; seed < options->seed + options->runs; ++seed) {
            // Flushed before the run, so that the seed can be seen even if the run crashes.
            std::cout << "seed " << seed << std::endl;
            playthrough::runMonkey(static_cast<std::uint64_t>(seed), options->frames);
        }
    });
}

} // namespace tool
