#pragma once

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/Signal.h"

#include <memory>
#include <string>

namespace platform {

struct WebResponse {
    int status = 0; ///< 0 when no complete answer came.
    std::string body;
    std::string redirect; ///< Where a redirect that was not followed leads.

    bool ok() const { return status >= 200 && status < 300; }
};

enum class Redirects { Follow, Report };

/// Sends GET requests over http and https, without ever holding up a frame.
class WebClient {
public:
    using Handler = std::function<void(const WebResponse&)>;

    static constexpr int MAX_REDIRECTS = 8;
    static constexpr std::size_t MAX_BODY_BYTES = 4 << 20;

    virtual ~WebClient() = default;

    /// Calls `done` once, between frames and never from inside this call. Ending the connection abandons the
    /// request.
    virtual Connection get(const std::string& url, Handler done, Redirects redirects = Redirects::Follow) = 0;
};

/// A web page shown above the display tree. Its reports come between frames, and any of them may destroy it.
class WebView {
public:
    virtual ~WebView() = default;

    /// A view starts off the stage, where it is neither seen nor touched.
    virtual void setOnStage(bool onStage) = 0;
    /// In stage units.
    virtual void setViewPort(const Rect& area) = 0;
    /// Replaces any load under way. False, with no report to follow, if the address cannot be asked for.
    virtual bool load(const std::string& url) = 0;
    /// Abandons the load under way, without a report.
    virtual void stop() = 0;

    /// Of the page that it holds; empty while there is none.
    virtual const std::string& title() const = 0;
    virtual const std::string& location() const = 0;

    Callback onComplete;
    /// No answer, or one with an error status. The page that it held stays.
    Callback onError;
    /// A link or a redirect is about to be followed. Answering true cancels that.
    std::function<bool(const std::string& location)> onLocationChanging;
};

} // namespace platform
