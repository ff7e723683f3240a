/*
 * Turns each method into a call of a named extension function, where the first argument of `job`
 * and `adid_func` picks the action.
 */
#include "outreach/TweetANE.h"

#include "outreach/ExtensionResult.h"

namespace outreach {

using namespace std::string_literals;

TweetANE::TweetANE(platform::Platform& platform)
    : graphics_(platform.graphics()),
      context_(platform.native().createExtensionContext(platform::ANDROID_SHARE_EXTENSION)),
      status_(context_->status.connect([&system = platform.system()] { system.quit(0); })) {
    // Sent at construction, so it precedes any `adid_get`; its result is ignored.
    context_->call("adid_func", {"adid_init"s});
}

std::string TweetANE::job_set(int msec) {
    return textOrFailure(context_->call("job", {"job_set"s, msec}));
}

std::string TweetANE::cancel_job() {
    // The 0 fills the place that the delay has in `job_set`.
    return textOrFailure(context_->call("job", {"job_cancel"s, 0}));
}

std::string TweetANE::get_adid() {
    // Uses `textOf`, so that a failure message is not taken for an id.
    return textOf(context_->call("adid_func", {"adid_get"s}));
}

std::string TweetANE::tweet_text(const std::string& text) {
    return textOrFailure(context_->call("tweet", {text}));
}

std::string TweetANE::tweet_img(const std::string& text, const platform::Bitmap& picture) {
    return textOrFailure(
        context_->call("tweet", {text, graphics_.encodePng(picture), picture.width, picture.height, "png"s}));
}

} // namespace outreach
