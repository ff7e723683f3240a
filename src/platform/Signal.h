#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// What a `Connection` keeps alive: one listener, timer or request.
struct Subscription {
    bool active = true;
};

/// Owns a listener, timer or request, which ends when the connection is destroyed, reset or assigned to. That
/// is safe at any moment, also from inside the callback itself.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Subscription> subscription) : subscription_(std::move(subscription)) {}
    Connection(Connection&&) noexcept = default;
    ~Connection() { reset(); }

    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            reset();
            subscription_ = std::move(other.subscription_);
        }
        return *this;
    }

    void reset() {
        if (const auto ended = std::exchange(subscription_, nullptr))
            ended->active = false;
    }

    /// False once reset, and once a one-shot timer has fired.
    bool active() const { return subscription_ && subscription_->active; }

private:
    std::shared_ptr<Subscription> subscription_;
};

/// An event with any number of listeners, called in the order they connected. A listener may disconnect
/// others, connect new ones (which hear the next emission) or destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Connection connect(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Connection(std::move(slot));
    }

    void emit(Args... args) const {
        const auto slots = slots_;
        for (const auto& weak : slots)
            if (const auto slot = weak.lock(); slot && slot->active)
                slot->listener(args...);
    }

    bool hasListeners() const {
        for (const auto& slot : slots_)
            if (!slot.expired())
                return true;
        return false;
    }

private:
    struct Slot : Subscription {
        Listener listener;
    };
    std::vector<std::weak_ptr<Slot>> slots_;
};

} // namespace platform
