#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

using Callback = std::function<void()>;

/// A callback that fires once. It is taken and cleared before it is called, so it may set the next callback
/// or destroy the object that holds it. Calling an empty one does nothing.
template <class... Args>
class Once {
public:
    using Function = std::function<void(Args...)>;

    Once() = default;
    explicit Once(Function function) : function_(std::move(function)) {}

    Once& operator=(Function function) {
        function_ = std::move(function);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    void reset() { function_ = nullptr; }
    Function take() { return std::exchange(function_, nullptr); }

    void operator()(Args... args) {
        if (const Function function = take())
            function(std::forward<Args>(args)...);
    }

private:
    Function function_;
};

/// Calls a callback that stays set. The call runs on a copy, so the callback may replace itself or destroy its
/// holder. An empty callback answers the default value of its result.
template <class Result, class... Params, class... Args>
Result callCopy(std::function<Result(Params...)> function, Args&&... args) {
    return function ? function(std::forward<Args>(args)...) : Result();
}

/// A member that lets others ask whether its owner still exists. Use it where a callback is handed to
/// something that may outlive the owner, or where a call may destroy the caller.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires with the owner, or at the next `renew`.
    Watch watch() const { return token_; }

    /// Wraps a callback so that it does nothing once the owner is gone.
    template <class Function>
    auto guard(Function function) const {
        return [alive = watch(), function = std::move(function)](auto&&... args) {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Cancels every callback guarded so far.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace platform
