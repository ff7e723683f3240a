/*
 * Runs GET requests on libcurl's multi handle, driven by a loop timer that exists only while
 * requests are listed. A request starts in get, moves on in transfer and is answered in poll, the
 * one place that calls handlers. Its easy handle is the shared state: while set, the transfer is
 * under way; once null, the response is final, even if nothing was ever sent. Redirects go back
 * through send, within the same request.
 */
#include "platform/desktop/CurlWebClient.h"

#include "platform/Url.h"
#include "platform/desktop/CurlLibrary.h"

#include <algorithm>

namespace platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr double POLL_MILLIS = 8;
/// Ends a transfer whose caller keeps no time of its own.
constexpr long LONGEST_TRANSFER_SECONDS = 60;

// Answering fewer bytes than were offered makes libcurl fail the transfer, so a body over the
// limit arrives as status 0, not cut short.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > WebClient::MAX_BODY_BYTES)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

struct CurlWebClient::Request : Subscription {
    /// Leaves the request finished, with whatever `response` holds.
    void close() {
        if (!easy)
            return;
        curl->multi_remove_handle(curl->multi, easy);
        curl->easy_cleanup(std::exchange(easy, nullptr));
    }

    // The redirect's text belongs to the easy handle, so it is copied into the response before
    // close frees that handle. Any failure, a timeout included, drops the status and the part of
    // the body that had come.
    void finish(CURLcode result) {
        long status = 0;
        const char* redirect = nullptr;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect);
        if (result == CURLE_OK)
            response = {static_cast<int>(status), std::move(response.body), redirect ? redirect : ""};
        else
            response = {};
        close();
    }

    Handler done;
    int redirectsLeft = 0;
    // Set once for each request, so following a redirect does not renew the patience.
    RealClock::time_point began = RealClock::now();
    const CurlLibrary* curl = nullptr;
    CURL* easy = nullptr; ///< Null once there is nothing more to wait for.
    WebResponse response;
};

CurlWebClient::CurlWebClient(Loop& loop, std::chrono::milliseconds patience)
    : loop_(loop), patience_(patience) {}

// The easy handles must leave the multi handle before curl_ cleans it up, and destroying a Request
// does not do that. No handler is called.
CurlWebClient::~CurlWebClient() {
    for (const auto& request : requests_)
        request->close();
}

Connection CurlWebClient::get(const std::string& url, Handler done, Redirects redirects) {
    const auto request = requests_.emplace_back(std::make_shared<Request>());
    request->done = std::move(done);
    request->redirectsLeft = redirects == Redirects::Follow ? MAX_REDIRECTS : 0;
    send(*request, url);
    if (!poll_.active())
        poll_ = loop_.every(POLL_MILLIS, [this] { poll(); });
    return Connection(request);
}

/// libcurl follows no redirect itself, so that every address passes the same test.
void CurlWebClient::send(Request& request, const std::string& url) {
    // Each early return below leaves easy null, which the next poll takes as finished with status
    // 0. This way even a refused address is answered later, and not from inside get.
    request.response = {};
    if (!canFetch(url))
        return;
    if (!curl_)
        curl_ = CurlLibrary::open();
    CURL* easy = curl_ ? curl_->easy_init() : nullptr;
    if (!easy)
        return;
    request.curl = curl_.get();
    request.easy = easy;

    curl_->easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy, CURLOPT_USERAGENT, "pomrina");
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT, LONGEST_TRANSFER_SECONDS);
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name lookup to end.
    curl_->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (const auto host = urlHost(url); host == "localhost" || host == "127.0.0.1" || host == "[::1]")
        curl_->easy_setopt(easy, CURLOPT_PROXY, "");
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, &request.response.body);
    // Lets transfer find the request again. The pointer holds because requests_ keeps the request
    // until easy is null.
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, &request);
    if (curl_->multi_add_handle(curl_->multi, easy) != CURLM_OK)
        request.close();
}

void CurlWebClient::poll() {
    for (const auto& request : requests_)
        if (!request->active)
            request->close();

    // With no patience the loop below is never entered, and a poll does not block.
    transfer();
    while (isWorthWaiting()) {
        curl_->multi_poll(curl_->multi, nullptr, 0, static_cast<int>(POLL_MILLIS), nullptr);
        transfer();
    }

    // Handlers start and abandon requests, so the finished ones leave the list first.
    const auto firstFinished = std::stable_partition(requests_.begin(), requests_.end(),
                                                     [](const auto& request) { return request->easy; });
    // The copies keep the requests alive while their handlers run. The timer stops before that
    // too, so a handler that calls get on an empty list starts a new one, which a later reset
    // would have ended.
    const std::vector finished(firstFinished, requests_.end());
    requests_.erase(firstFinished, requests_.end());
    if (requests_.empty())
        poll_.reset();
    // An abandoned request is already inactive and is passed over, also when an earlier handler in
    // this round abandoned it.
    for (const auto& request : finished)
        if (std::exchange(request->active, false))
            std::exchange(request->done, nullptr)(request->response);
}

void CurlWebClient::transfer() {
    if (!curl_)
        return;
    int count = 0;
    curl_->multi_perform(curl_->multi, &count);
    while (const CURLMsg* message = curl_->multi_info_read(curl_->multi, &count)) {
        Request* request = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is passed by value, since the message does not outlive the handle that finish
        // removes.
        request->finish(message->data.result);
        // The address is copied because send clears the response that holds it. Eight redirects
        // are followed; a ninth is handed to the caller as it came, as is the first under
        // Redirects::Report.
        if (const std::string next = request->response.redirect; !next.empty() && request->redirectsLeft-- > 0)
            send(*request, next);
    }
}

bool CurlWebClient::isWorthWaiting() const {
    return std::ranges::any_of(requests_, [this](const auto& request) {
        return request->easy && RealClock::now() - request->began < patience_;
    });
}

} // namespace platform
