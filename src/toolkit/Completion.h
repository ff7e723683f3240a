#pragma once

#include "platform/Callback.h"

#include <concepts>
#include <string>

namespace toolkit {

/// A one-shot report of the end of a step. It may be set to a function that takes a text, or nothing.
class Completion {
public:
    Completion& operator=(platform::Callback function) {
        once_ = [function = std::move(function)](const std::string&) { platform::callCopy(function); };
        return *this;
    }

    template <class Function>
    requires(!std::invocable<Function> && std::invocable<Function, const std::string&>) Completion&
    operator=(Function function) {
        once_ = std::move(function);
        return *this;
    }

    void reset() { once_.reset(); }

    /// Clears both the function and `text` before the call, so the function may set the next ones.
    void report(std::string& text) {
        if (once_)
            once_(std::exchange(text, {}));
    }

private:
    platform::Once<const std::string&> once_;
};

} // namespace toolkit
