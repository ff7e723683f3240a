#pragma once

#include "server/SampleSite.h"

#include <functional>
#include <memory>
#include <vector>

namespace server {

/// A real HTTP server on 127.0.0.1 that stands in for the maker's, on threads of its own. It answers with the
/// sample site, unless a path has been given another answer or a fault.
class LoopbackServer {
public:
    enum class Fault {
        Hang,        ///< Takes the request and never answers.
        EndlessBody, ///< Never stops answering.
        BreakOff,    ///< Closes the connection in the middle of the body.
    };

    struct Options {
        int port = 0; ///< 0 for any free one.
        /// Hears of each request with its status, on a thread of the server.
        std::function<void(const std::string& target, int status)> log;
    };

    /// Listens once this returns. Throws `std::runtime_error` if the port cannot be had.
    LoopbackServer(platform::Graphics& graphics, Options options);
    explicit LoopbackServer(platform::Graphics& graphics) : LoopbackServer(graphics, Options()) {}
    ~LoopbackServer();

    /// "127.0.0.1:PORT", as `--host` takes it.
    const std::string& host() const { return host_; }
    std::string url(const std::string& path) const { return "http://" + host_ + path; }

    void setAnswer(const std::string& path, Answer answer);
    void setFault(const std::string& path, Fault fault);
    /// The requests so far whose path begins like that, with their queries, as they were sent.
    std::vector<std::string> requests(const std::string& pathStart = "/") const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
    std::string host_;
};

} // namespace server
