#pragma once

#include "platform/Callback.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace platform {

/// Turns SIGTERM, SIGINT and SIGHUP into a request to stop. A thread waits for them, because a handler could
/// not safely wake a loop that sleeps without a time limit. Make it before any other thread, which inherits the
/// blocking of these signals. A game that is stuck is ended by the signal after a short grace.
class StopSignals {
public:
    /// `wake` is called on the waiting thread.
    explicit StopSignals(Callback wake);
    ~StopSignals();

    bool received() const { return received_; }

private:
    void wait(const Callback& wake);

    sigset_t signals_{};
    sigset_t blockedBefore_{};
    std::atomic<bool> received_ = false;
    std::atomic<bool> closing_ = false;
    std::thread waiter_;
};

} // namespace platform
