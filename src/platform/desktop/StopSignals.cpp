#include "platform/desktop/StopSignals.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr timespec GRACE{.tv_sec = 10};
constexpr int KILLED_BY_SIGNAL = 128; ///< Plus its number: the exit code that a shell would report.
} // namespace

StopSignals::StopSignals(Callback wake) {
    sigemptyset(&signals_);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals_, signal);
    pthread_sigmask(SIG_BLOCK, &signals_, &blockedBefore_);
    waiter_ = std::thread([this, wake = std::move(wake)] { wait(wake); });
}

StopSignals::~StopSignals() {
    closing_ = true;
    // NOLINTNEXTLINE(bugprone-bad-signal-to-kill-thread): the thread is waiting for just this signal.
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
    pthread_sigmask(SIG_SETMASK, &blockedBefore_, nullptr);
}

void StopSignals::wait(const Callback& wake) {
    int signal = 0;
    sigwait(&signals_, &signal);
    if (closing_)
        return;
    received_ = true;
    wake();

    while (!closing_)
        if (sigtimedwait(&signals_, nullptr, &GRACE) < 0 && errno == EAGAIN && !closing_)
            std::_Exit(KILLED_BY_SIGNAL + signal);
}

} // namespace platform
