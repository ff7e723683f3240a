#pragma once

#include "platform/Native.h"
#include "platform/Platform.h"

namespace outreach {

/// The bridge to the share extension of Android. Any status event of the extension quits the app: that is how
/// the exit job makes itself felt. Calls answer the extension's text, or the message of their failure.
class TweetANE {
public:
    explicit TweetANE(platform::Platform& platform);

    std::string job_set(int msec);
    std::string cancel_job();
    /// Empty if the call fails.
    std::string get_adid();
    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const platform::Bitmap& picture);

private:
    platform::Graphics& graphics_;
    std::unique_ptr<platform::ExtensionContext> context_;
    platform::Connection status_;
};

} // namespace outreach
