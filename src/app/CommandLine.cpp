/*
 * Declares the launch options on a CLI11 command and checks their values. Each option has a
 * callback that runs while the command line is parsed and writes into the caller's
 * `LaunchOptions`. The parsers throw `CLI::ValidationError`, so a bad value reaches the caller as
 * one of CLI11's own parse errors.
 */
#include "app/CommandLine.h"

#include <CLI/App.hpp>
#include <charconv>

namespace app {

using platform::DeviceKind;

namespace {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;

constexpr std::pair<std::string_view, DeviceKind> DEVICES[] = {
    {"linux", DeviceKind::Linux},
    {"windows", DeviceKind::Windows},
    {"android", DeviceKind::Android},
    {"ios", DeviceKind::IOS},
};

// The match is exact, so "Linux" with a capital is refused.
DeviceKind parseDevice(const std::string& text) {
    for (const auto& [name, kind] : DEVICES)
        if (name == text)
            return kind;
    throw CLI::ValidationError("--device", "\"" + text + "\" is none of linux, windows, android and ios");
}

// Gives nothing unless the whole text is one number within the limits. "640px" fails because
// reading stops at the "p", "-640" fails the range, and a number too big for an int comes back as
// an error.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool sound = error == std::errc() && end == text.data() + text.size();
    return sound && side >= SHORTEST_SIDE && side <= LONGEST_SIDE ? std::optional(side) : std::nullopt;
}

// Splits at the first "x": "640x1120" gives 640 and 1120, while "640x1120x2" leaves "1120x2" as
// the height, which `parseSide` refuses.
platform::Size parseScreen(const std::string& text) {
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw CLI::ValidationError("--screen", "\"" + text + "\" is not WIDTHxHEIGHT with each side from " +
                                               std::to_string(SHORTEST_SIDE) + " to " +
                                               std::to_string(LONGEST_SIDE));
}

/// A host is put into addresses as it stands, so it must not bring a scheme, a path or a query along.
std::string parseHost(const std::string& option, const std::string& text) {
    // The parameter is an unsigned char because `std::isalnum` is undefined for negative values,
    // which bytes outside ASCII can be as plain chars. The brackets and colons let an IPv6 address
    // through.
    const auto fits = [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(c) != std::string_view::npos;
    };
    if (text.empty() || !std::ranges::all_of(text, fits))
        throw CLI::ValidationError(option, "\"" + text + "\" is not HOST or HOST:PORT");
    return text;
}

} // namespace

void addLaunchOptions(CLI::App& command, LaunchOptions& options, const std::string& defaultDataDir) {
    // CLI11 calls `take` only for an option that was given, so the others leave their defaults in
    // place. The parsers throw before the assignment, so a refused value leaves its field as it
    // was.
    const auto add = [&](const char* name, const char* value, const std::string& help,
                         const std::function<void(const std::string&)>& take) {
        command.add_option_function(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where the save data is kept (default: " + defaultDataDir + ")",
        [&options](const std::string& text) { options.dataDir = text; });
    add("--install-dir", "DIR", "Where the game's data is (default: found from the program)",
        [&options](const std::string& text) { options.installDir = text; });
    add("--screen", "WxH", "The screen size that the game is told, and the window's shape (default: 640x1120)",
        [&options](const std::string& text) { options.screen = parseScreen(text); });
    add("--device", "NAME", "Whose rules to follow: linux (default), windows, android or ios",
        [&options](const std::string& text) { options.deviceKind = parseDevice(text); });
    add("--host", "HOST[:PORT]", "The API and advert server (default: none, and nothing is sent)",
        [&options](const std::string& text) { options.settings.domain = parseHost("--host", text); });
    add("--push-host", "HOST[:PORT]", "The push registration server (default: none)",
        [&options](const std::string& text) { options.settings.push_domain = parseHost("--push-host", text); });
}

} // namespace app
