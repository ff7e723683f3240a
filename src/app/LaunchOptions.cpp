/*
 * Describes the launch options as plain data, with no tie to a command-line library. `options`
 * returns a list whose callbacks check a text and store it in the object that made them. A bad
 * value ends in `refuse`, which throws `std::invalid_argument` with the option, the text and the
 * reason.
 */
#include "app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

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

// Being `[[noreturn]]`, it lets `parseDevice` and `parseScreen` end in a call to it without a
// return value.
[[noreturn]] void refuse(const std::string& option, const std::string& text, const std::string& why) {
    throw std::invalid_argument(option + ": \"" + text + "\" is " + why);
}

DeviceKind parseDevice(const std::string& text) {
    for (const auto& [name, kind] : DEVICES)
        if (name == text)
            return kind;
    refuse("--device", text, "none of linux, windows, android and ios");
}

// `from_chars` may stop early, so the end is checked too: "640px" is refused, not read as 640. The
// limits themselves are allowed, so 100 and 8192 pass while 99 and 8193 do not.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool sound = error == std::errc() && end == text.data() + text.size();
    return sound && side >= SHORTEST_SIDE && side <= LONGEST_SIDE ? std::optional(side) : std::nullopt;
}

// Only a lower-case "x" separates the sides. An empty side, as in "640x", is no number and is
// refused like one out of range.
platform::Size parseScreen(const std::string& text) {
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    refuse("--screen", text,
           "not WIDTHxHEIGHT with each side from " + std::to_string(SHORTEST_SIDE) + " to " +
               std::to_string(LONGEST_SIDE));
}

/// A host is put into addresses as it stands, so it must not bring a scheme, a path or a query along.
std::string parseHost(const std::string& option, const std::string& text) {
    const auto fits = [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(c) != std::string_view::npos;
    };
    if (text.empty() || !std::ranges::all_of(text, fits))
        refuse(option, text, "not HOST or HOST:PORT");
    return text;
}

} // namespace

// The callbacks hold `this`, so they keep filling this very object even if it is copied later.
// Copy it only after parsing, or the copy misses the values.
std::vector<LaunchOptions::Option> LaunchOptions::options(const std::string& defaultDataDir) {
    return {
        {"--data-dir", "DIR", "Where the save data is kept (default: " + defaultDataDir + ")",
         [this](const std::string& text) { dataDir = text; }},
        {"--install-dir", "DIR", "Where the game's data is (default: found from the program)",
         [this](const std::string& text) { installDir = text; }},
        {"--screen", "WxH", "The screen size that the game is told, and the window's shape (default: 640x1120)",
         [this](const std::string& text) { screen = parseScreen(text); }},
        {"--device", "NAME", "Whose rules to follow: linux (default), windows, android or ios",
         [this](const std::string& text) { deviceKind = parseDevice(text); }},
        {"--host", "HOST[:PORT]", "The API and advert server (default: none, and nothing is sent)",
         [this](const std::string& text) { settings.domain = parseHost("--host", text); }},
        {"--push-host", "HOST[:PORT]", "The push registration server (default: none)",
         [this](const std::string& text) { settings.push_domain = parseHost("--push-host", text); }},
    };
}

} // namespace app
