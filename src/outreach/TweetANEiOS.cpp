/*
 * Forwards sharing and advertising id requests to the extension context that the constructor
 * opens. Yes or no questions go through one helper, while `textOf` and `textOrFailure` turn other
 * results into strings.
 */
#include "outreach/TweetANEiOS.h"

#include "outreach/ExtensionResult.h"

namespace outreach {

TweetANEiOS::TweetANEiOS(platform::Platform& platform)
    : platform_(platform), context_(platform.native().createExtensionContext(platform::IOS_SHARE_EXTENSION)) {}

bool TweetANEiOS::ask(const std::string& question) {
    // The device is checked first, so off iOS the extension is not called; a failed call holds no
    // value and counts as false.
    return platform_.system().device().isIOS() && context_->call(question).value == platform::NativeValue(true);
}

std::string TweetANEiOS::get_adid() {
    return isSupportedIDFA() ? textOf(context_->call("getUUID")) : std::string();
}

std::string TweetANEiOS::tweet_text(const std::string& text) {
    return textOrFailure(context_->call("tweetWithText", {text}));
}

std::string TweetANEiOS::tweet_img(const std::string& text, const platform::Bitmap& picture) {
    return textOrFailure(context_->call("tweetWithTextImage", {text, platform_.graphics().encodePng(picture)}));
}

std::string TweetANEiOS::tweet_url(const std::string& text, const std::string& urlText) {
    return textOrFailure(context_->call("tweetWithTextURL", {text, urlText}));
}

} // namespace outreach
