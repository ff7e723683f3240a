/*
 * Builds the text and the addresses by which a player shares or leaves the game. Settings supplies
 * the server, the app's name and its number. Each address ends in webOpen, which stops a standard
 * exception from the system, so callers get no sign of a failure. setShare fills a field, and
 * copyShare takes whatever that field holds when it is called.
 */
#include "toolkit/ShareLinks.h"

#include "platform/Url.h"

namespace toolkit::MyUtil {

namespace {

std::string appLink(const Settings& settings) {
    return "アプリ→" + settings.apiUrl("/" + settings.push_app_id);
}

} // namespace

void webOpen(platform::System& system, const std::string& url) {
    try {
        system.openUrl(url);
    } catch (const std::exception&) {
        // No browser, or no app for the scheme: the game goes on.
    }
}

void setShare(const Settings& settings, display::TextField& field, const std::string& str) {
    // An empty `str` leaves out its line altogether, whereas _line sends an empty line in its
    // place.
    field.setText(settings.appName + "\r" + (str.empty() ? "" : str + "\n") + appLink(settings) + "\n");
}

void copyShare(platform::System& system, const display::TextField& field) {
    system.setClipboard(field.text()); // A field gives every line break back as LF.
}

void _review(platform::System& system, const Settings& settings) {
    webOpen(system, settings.apiUrl("/api_v1/review.php?app_id=" + std::to_string(settings.appID)));
}

void _line_friend(platform::System& system, const Settings& settings) {
    webOpen(system, settings.apiUrl("/qz-friend?" + std::to_string(settings.appID) + "-banner"));
}

void _line(platform::System& system, const Settings& settings, const std::string& str) {
    const std::string message = settings.appName + "\n" + str + "\n" + appLink(settings);
    // The message holds line breaks and may hold an "&", which would end the parameter, so it is
    // encoded as a whole.
    webOpen(system, settings.apiUrl("/api_v1/line_ver2.php?in_msg=" + platform::percentEncode(message)));
}

void _fb(platform::System& system, const Settings& settings, const std::string& message) {
    webOpen(system, settings.apiUrl("/api_v1/fb.php?app_id=" + std::to_string(settings.appID) +
                                    "&fb_ins=1&in_msg=" + platform::percentEncode(message)));
}

void _tw_kidou(platform::System& system) {
    webOpen(system, "twitter://post?message=");
}

void _line_kidou(platform::System& system) {
    webOpen(system, "line://nv/chat");
}

void _fb_kidou(platform::System& system) {
    webOpen(system, "fb://messaging");
}

void _insta_kidou(platform::System& system) {
    webOpen(system, "instagram://app");
}

} // namespace toolkit::MyUtil
