/*
 * Stores functions with and without a pointer-event parameter in one form, so that the caller can
 * always pass the event.
 */
#pragma once

#include "display/Node.h"

#include <concepts>
#include <functional>

namespace toolkit {

/// What a touch target calls: any function that takes the pointer event, or nothing.
class TouchCallback {
public:
    TouchCallback() = default;

    // A TouchCallback can itself be called with an event, so it is excluded here to leave copying
    // to the copy constructor.
    template <std::invocable<const display::PointerEvent&> Function>
    requires(!std::same_as<Function, TouchCallback>) TouchCallback(Function function)
        : function_(std::move(function)) {}

    template <std::invocable<> Function>
    requires(!std::invocable<Function, const display::PointerEvent&>) TouchCallback(Function function)
        : function_([function = std::move(function)](const display::PointerEvent&) mutable { function(); }) {}

    // Check this before a call, as calling an empty std::function throws.
    explicit operator bool() const { return static_cast<bool>(function_); }
    void operator()(const display::PointerEvent& event) const { function_(event); }

private:
    std::function<void(const display::PointerEvent&)> function_;
};

} // namespace toolkit
