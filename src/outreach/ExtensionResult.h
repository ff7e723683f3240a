#pragma once

#include "platform/Native.h"

namespace outreach {

/// The text that a call answered; empty if it failed or answered something else.
inline std::string textOf(const platform::ExtensionContext::Result& result) {
    const auto* text = result.value ? std::get_if<std::string>(&*result.value) : nullptr;
    return text ? *text : std::string();
}

inline std::string textOrFailure(const platform::ExtensionContext::Result& result) {
    return result.value ? textOf(result) : result.failure;
}

} // namespace outreach
