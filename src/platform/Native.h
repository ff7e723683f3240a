#pragma once

#include "platform/Signal.h"
#include "platform/VideoClients.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// An argument or a result of a native extension. Bytes travel as a string.
using NativeValue = std::variant<bool, int, std::string>;

/// The line to one native extension.
class ExtensionContext {
public:
    struct Result {
        std::optional<NativeValue> value; ///< Nothing if the call failed.
        std::string failure;
    };

    virtual ~ExtensionContext() = default;

    virtual Result call(const std::string& name, const std::vector<NativeValue>& arguments = {}) = 0;

    Signal<> status;
};

inline constexpr char ANDROID_SHARE_EXTENSION[] = "ane.tolvane.tweet.TweetANE";
inline constexpr char IOS_SHARE_EXTENSION[] = "ane.tolvane.tweetiOS.TweetiOSANE";

/// The device's remote notifications.
class RemoteNotifier {
public:
    virtual ~RemoteNotifier() = default;

    virtual std::vector<std::string> supportedStyles() const = 0;
    /// Asks the player for permission. If it is given, `token` follows some time later.
    virtual void subscribe() = 0;

    Signal<const std::string&> token;
};

/// What only a phone has: its extensions, its notifications and the video networks' clients.
class Native {
public:
    virtual ~Native() = default;

    /// The XML that the app was packaged with.
    virtual std::string appDescriptor() const = 0;
    /// Never null. Every call fails on a context whose extension the device does not have.
    virtual std::unique_ptr<ExtensionContext> createExtensionContext(const std::string& id) = 0;
    virtual std::unique_ptr<RemoteNotifier> createRemoteNotifier() = 0;
    virtual VideoClients& videoClients() = 0;
};

} // namespace platform
