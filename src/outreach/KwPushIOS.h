#pragma once

#include "platform/Native.h"
#include "platform/Platform.h"

#include <optional>
#include <string>

namespace outreach {

/// Subscribes the device to remote notifications and passes its token on to the maker's push server. The token
/// comes some time after `_regist`, and is lost if this object is gone by then: keep it.
class KwPushIOS {
public:
    KwPushIOS(platform::Platform& platform, std::string app_id, std::string client_id, std::string domain);
    KwPushIOS(const KwPushIOS&) = delete;
    KwPushIOS& operator=(const KwPushIOS&) = delete;

    /// Subscribes, at most once a minute.
    void _regist();

    /// The notification environment that an app descriptor names: "production" or "development".
    static std::optional<std::string> environmentOf(std::string descriptor);

private:
    void sendToken(const std::string& token);

    platform::Platform& platform_;
    std::string app_id_;
    std::string client_id_;
    std::string domain_;
    std::optional<std::string> apn_div_;
    std::optional<std::int64_t> regDate_;
    std::unique_ptr<platform::RemoteNotifier> notifier_; ///< Null without an environment.
    platform::Connection token_;
    platform::Connection request_;
};

} // namespace outreach
