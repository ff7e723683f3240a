/*
 * Runs a local server in the foreground until SIGINT or SIGTERM arrives, with a log callback that
 * prints a status and a target on each line.
 */
#include "platform/desktop/SdlGraphics.h"
#include "server/LoopbackServer.h"
#include "tool/Commands.h"

#include <csignal>
#include <iostream>

namespace tool {
namespace {

constexpr int DEFAULT_PORT = 8139;
constexpr int LAST_PORT = 65535;

void serve(int port) {
    if (port < 0 || port > LAST_PORT)
        throw std::runtime_error("--port must be from 0 to " + std::to_string(LAST_PORT));

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    platform::SdlGraphics graphics;
    const auto log = [](const std::string& target, int status) {
        std::cout << status << ' ' << target << std::endl;
    };
    const server::LoopbackServer server(graphics, {port, log});
    std::cout << "Serving until Ctrl+C. Start the game with:\n  pomrina --host " << server.host()
              << " --push-host " << server.host() << std::endl;
    // Taking the signal here, instead of dying from it, lets serve return normally, so the server
    // is destroyed first and then the graphics it was built with.
    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

void serveCommand(Command command) {
    // The parser keeps a reference to this int and fills it after serveCommand has returned; the
    // pointer copied into the callback keeps it alive until then.
    const auto port = std::make_shared<int>(DEFAULT_PORT);
    command.option("--port", *port, "The port on 127.0.0.1; 0 for any free one");
    command.run([port] { serve(*port); });
}

} // namespace tool
