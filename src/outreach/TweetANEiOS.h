#pragma once

#include "platform/Native.h"
#include "platform/Platform.h"

namespace outreach {

/// The bridge to the share extension of iOS. Posts answer the extension's text, or the message of their
/// failure.
class TweetANEiOS {
public:
    explicit TweetANEiOS(platform::Platform& platform);

    bool isSupported() { return ask("isSupported"); }
    /// Whether the player allows the advertising id.
    bool isSupportedIDFA() { return ask("isSupportedIDFA"); }
    /// Empty if it is not allowed or the call fails.
    std::string get_adid();

    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const platform::Bitmap& picture);
    std::string tweet_url(const std::string& text, const std::string& urlText);

private:
    bool ask(const std::string& question);

    platform::Platform& platform_;
    std::unique_ptr<platform::ExtensionContext> context_;
};

} // namespace outreach
