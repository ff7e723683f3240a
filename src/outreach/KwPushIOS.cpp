/*
 * Finds out from the app descriptor which push environment the build names, and creates the
 * notifier only if there is one. `_regist` then asks for a subscription, and a token that arrives
 * later goes to `sendToken`, which reports it with a GET request and ignores the answer. Without
 * an environment there is no notifier, and nothing is subscribed or sent.
 */
#include "outreach/KwPushIOS.h"

#include "platform/Url.h"
#include "toolkit/MyUtil.h"

namespace outreach {
namespace {

constexpr int SECONDS_BETWEEN_SUBSCRIPTIONS = 60;
/// The first that the descriptor names holds.
constexpr const char* ENVIRONMENTS[] = {"production", "development"};
constexpr const char* COMMENTED_OUT_FIRST[] = {"development", "production"};

} // namespace

KwPushIOS::KwPushIOS(platform::Platform& platform, std::string app_id, std::string client_id,
                     std::string domain)
    : platform_(platform), app_id_(std::move(app_id)), client_id_(std::move(client_id)),
      domain_(std::move(domain)), apn_div_(environmentOf(platform.native().appDescriptor())) {
    // Leaves `notifier_` null, which turns `_regist` into a no-op. The token is connected only
    // past this point, so `sendToken` can dereference `apn_div_` without a check.
    if (!apn_div_)
        return;
    notifier_ = platform.native().createRemoteNotifier();
    token_ = notifier_->token.connect([this](const std::string& token) { sendToken(token); });
}

std::optional<std::string> KwPushIOS::environmentOf(std::string descriptor) {
    // With every blank gone, an entry matches however the descriptor is indented or broken over
    // lines.
    for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"})
        descriptor = toolkit::MyUtil::xReplace(descriptor, blank, "");
    const auto entry = [](const std::string& environment) { return "<string>" + environment + "</string>"; };
    // Entries that are commented out go first, all of them before any is looked for.
    for (const char* environment : COMMENTED_OUT_FIRST) {
        // In `<!--<string>production</string>--><string>development</string>` the production entry
        // would be found first if it were not erased here; so the result is "development".
        const std::string commentedOut = "<!--" + entry(environment) + "-->";
        if (const auto at = descriptor.find(commentedOut); at != std::string::npos)
            descriptor.erase(at, commentedOut.size());
    }
    for (const char* environment : ENVIRONMENTS)
        if (descriptor.find(entry(environment)) != std::string::npos)
            return environment;
    return std::nullopt;
}

void KwPushIOS::_regist() {
    const auto now = platform_.clock().wallSeconds();
    // The first call passes because `regDate_` is still empty. After that, a call 59 seconds later
    // is dropped and one 60 seconds later goes through.
    if (!notifier_ || (regDate_ && now - *regDate_ < SECONDS_BETWEEN_SUBSCRIPTIONS))
        return;
    // Noted before the styles are checked, so a call that finds none supported also starts the
    // minute.
    regDate_ = now;
    if (!notifier_->supportedStyles().empty())
        notifier_->subscribe();
}

void KwPushIOS::sendToken(const std::string& token) {
    const auto url = platform::withQuery(
        "http://" + domain_ + "/APN/regist.php",
        {{"registration_id", token}, {"app_id", app_id_}, {"client_id", client_id_}, {"apn_div", *apn_div_}});
    request_ = platform_.web().get(url, [](const platform::WebResponse&) {});
}

} // namespace outreach
