#pragma once

#include "platform/Loop.h"
#include "platform/Web.h"

#include <chrono>
#include <memory>
#include <vector>

namespace platform {

class CurlLibrary;

/// The web client, on libcurl. The loop polls it while requests are under way. libcurl is not loaded until an
/// address is asked for that can lead somewhere, so a game without a server pays nothing for it.
class CurlWebClient final : public WebClient {
public:
    /// `patience` is for a loop on virtual time, which would outrun any server: a poll then waits for the
    /// answers, up to that long after each request.
    explicit CurlWebClient(Loop& loop, std::chrono::milliseconds patience = {});
    ~CurlWebClient() override;

    Connection get(const std::string& url, Handler done, Redirects redirects = Redirects::Follow) override;

private:
    struct Request;

    void send(Request& request, const std::string& url);
    void poll();
    void transfer();
    bool isWorthWaiting() const;

    Loop& loop_;
    std::chrono::milliseconds patience_;
    std::unique_ptr<CurlLibrary> curl_;
    std::vector<std::shared_ptr<Request>> requests_;
    Connection poll_;
};

} // namespace platform
