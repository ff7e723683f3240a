/*
 * Serves a `SampleSite` over HTTP on the loopback address from a thread of its own. It notes every
 * GET request and lets the caller replace the answer for a path with another or with a fault. The
 * library's threads run `serve` while callers use the public methods, so both sides take the
 * worker's mutex.
 */
#include "server/LoopbackServer.h"

#include <httplib.h>

#include <variant>

namespace server {

namespace {

constexpr char ADDRESS[] = "127.0.0.1";

} // namespace

class LoopbackServer::Worker {
public:
    Worker(platform::Graphics& graphics, Options options) : site_(graphics), log_(std::move(options.log)) {
        // A connection that is kept open would hold up the stop.
        http_.set_keep_alive_max_count(1);
        // The library would also let two servers share one port.
        http_.set_socket_options([](int socket) {
            // `SO_REUSEADDR` still allows a port to be bound again while old connections to it
            // linger.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.Get(".*", [this](const auto& request, auto& response) { serve(request, response); });

        // Port 0 lets the system choose. Binding comes before the thread starts, so a failure can
        // be thrown while there is nothing to join.
        port = options.port == 0 ? http_.bind_to_any_port(ADDRESS)
                                 : (http_.bind_to_port(ADDRESS, options.port) ? options.port : -1);
        if (port < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // A stop that came before the server was running would have no effect, and the join would
        // then wait forever.
        while (!http_.is_running())
            std::this_thread::yield();
    }

    ~Worker() {
        {
            // Setting the flag under the lock keeps a hanging request from testing it just before
            // the change and missing the wake-up.
            const std::lock_guard lock(mutex);
            stopping_ = true;
        }
        // Hanging requests must be released first, because the server's thread does not finish
        // until its handlers have.
        stopped_.notify_all();
        http_.stop();
        thread_.join();
    }

    int port = 0;
    std::mutex mutex; ///< Guards the two members below.
    std::map<std::string, std::variant<Answer, Fault>> overrides;
    std::vector<std::string> requests;

private:
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The target includes the query but the lookup uses the path alone: `/a?x=1` is noted in
        // full and gets the override for `/a`.
        requests.push_back(request.target);
        const auto found = overrides.find(request.path);
        if (found != overrides.end() && std::holds_alternative<Fault>(found->second))
            return misbehave(std::get<Fault>(found->second), response, lock);

        // The lock is held to the end, so `site_` and `log_` handle one request at a time. The log
        // function must not call back into this server, as it would deadlock.
        const Answer answer = found != overrides.end()
                                  ? std::get<Answer>(found->second)
                                  : site_.answer(request.path, {request.params.begin(), request.params.end()});
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
        if (log_)
            log_(request.target, answer.status);
    }

    void misbehave(Fault fault, httplib::Response& response, std::unique_lock<std::mutex>& lock) {
        // Waiting releases the lock, so other requests are served meanwhile.
        if (fault == Fault::Hang)
            return stopped_.wait(lock, [this] { return stopping_; });
        // The provider runs after `serve` has returned, hence the copy of `fault`. An endless body
        // goes on in 65536-byte chunks until a write fails; otherwise the response breaks off
        // after the first.
        response.set_chunked_content_provider("text/html", [fault](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(1 << 16, 'x');
            return sink.write(chunk.data(), chunk.size()) && fault == Fault::EndlessBody;
        });
    }

    SampleSite site_;
    std::function<void(const std::string&, int)> log_;
    httplib::Server http_;
    std::thread thread_;
    std::condition_variable stopped_;
    // Guarded by `mutex` too.
    bool stopping_ = false;
};

LoopbackServer::LoopbackServer(platform::Graphics& graphics, Options options)
    : worker_(std::make_unique<Worker>(graphics, std::move(options))),
      host_(ADDRESS + (':' + std::to_string(worker_->port))) {}

// Defined here, where `Worker` is complete and can be destroyed.
LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::setAnswer(const std::string& path, Answer answer) {
    const std::lock_guard lock(worker_->mutex);
    worker_->overrides[path] = std::move(answer);
}

void LoopbackServer::setFault(const std::string& path, Fault fault) {
    const std::lock_guard lock(worker_->mutex);
    worker_->overrides[path] = fault;
}

// Filters a copy, so the record itself stays whole. An empty `pathStart` matches every request.
std::vector<std::string> LoopbackServer::requests(const std::string& pathStart) const {
    const std::lock_guard lock(worker_->mutex);
    std::vector<std::string> matching = worker_->requests;
    std::erase_if(matching, [&](const std::string& target) { return !target.starts_with(pathStart); });
    return matching;
}

} // namespace server
