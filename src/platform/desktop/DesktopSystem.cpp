/*
 * Carries out what the game asks of the desktop: copying text, printing warnings and opening
 * addresses through xdg-open. An address has to pass two tests before a child process gets it, and
 * the child's id stays in openers_ until a later openUrl finds it ended. Failures become warnings
 * on stderr, not exceptions.
 */
#include "platform/desktop/DesktopSystem.h"

#include "platform/Url.h"

#include <SDL.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

bool isSafeToOpen(std::string_view url) {
    const std::size_t colon = url.find(':');
    const std::string scheme(url.substr(0, colon));
    const auto fitsScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    // The colon is tested first, so front() never meets an empty text. "page.html" fails for want
    // of a colon, "-x:" for its first character and "FILE:/tmp" because case is ignored.
    return colon != url.npos && std::isalpha(static_cast<unsigned char>(url.front())) &&
           std::ranges::all_of(scheme, fitsScheme) && SDL_strcasecmp(scheme.c_str(), "file") != 0 &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

void DesktopSystem::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        warn(std::string("cannot copy to the clipboard: ") + SDL_GetError());
}

void DesktopSystem::openUrl(const std::string& url) {
    if (!isSafeToOpen(url))
        return warn("refused to open something that is no web or app address");
    if (leadsNowhere(url))
        return warn("no server is set, so there is no page to open (see --host)");
    // waitpid answers 0 while a child still runs. Asking also reaps those that have ended, which
    // would otherwise stay as zombies.
    std::erase_if(openers_, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    // The browser gets a session of its own and hears the signals that the game blocks, so it lives on apart.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    std::string program = "xdg-open";
    std::string address = url;
    // posix_spawnp wants writable strings, hence the copies. The address is one argument and
    // passes through no shell.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int error = ::posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error == 0)
        openers_.push_back(opener);
    else
        warn("cannot start " + program + " for " + url + ": " + std::strerror(error));
}

void DesktopSystem::warn(const std::string& message) {
    std::fprintf(stderr, "pomrina: %s\n", message.c_str());
}

} // namespace platform
