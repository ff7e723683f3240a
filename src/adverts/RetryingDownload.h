#pragma once

#include "adverts/Context.h"
#include "platform/Web.h"

#include <string>

namespace adverts {

/// Fetches one text from the maker's server, once a launch. An attempt that fails or takes over ten seconds is
/// repeated on a 15-second beat; a failure while the app is suspended waits for the resume.
class RetryingDownload {
public:
    /// Is given the trimmed text unless it is blank, and answers false to have it fetched again.
    using Reader = std::function<bool(const std::string& text)>;

    RetryingDownload(const Context& context, std::string url, Reader reader);
    RetryingDownload(const RetryingDownload&) = delete;
    RetryingDownload& operator=(const RetryingDownload&) = delete;

    /// Makes an attempt now.
    void check_start();
    /// Tells it that the app has resumed.
    void _fukki();

private:
    enum class State { Idle, Running, WaitingForRetry, WaitingForResume };

    void finish(const platform::WebResponse& response);
    void armRetry();

    Context context_;
    std::string url_;
    Reader reader_;
    State state_ = State::Idle;
    platform::Connection request_;
    platform::Connection timeout_timer_;
    platform::Connection send_timer_;
};

} // namespace adverts
