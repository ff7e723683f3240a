#pragma once

#include "platform/desktop/CurlWebClient.h"

#include <optional>

namespace platform {

/// Notes every request. They go out for real, and virtual time stands still until the server has answered or
/// has kept silent for a while; or a test answers them itself, where it is about timing.
class RecordingWebClient final : public WebClient {
public:
    explicit RecordingWebClient(Loop& loop) : loop_(loop), real_(loop, std::chrono::seconds(2)) {}

    Connection get(const std::string& url, Handler done, Redirects redirects = Redirects::Follow) override {
        requestedUrls.push_back(url);
        if (!answer)
            return real_.get(url, std::move(done), redirects);
        const auto response = answer(url);
        return response ? loop_.after(answerMillis, [done, response] { done(*response); }) : Connection();
    }

    std::vector<std::string> requestedUrls;
    /// If set, it takes the network's place. Nothing stands for a server that never answers.
    std::function<std::optional<WebResponse>(const std::string& url)> answer;
    double answerMillis = 50;

private:
    Loop& loop_;
    CurlWebClient real_;
};

} // namespace platform
