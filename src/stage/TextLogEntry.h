#pragma once

#include <string>

namespace stage {

/// Whether a line was spoken or is an option that the player chose.
enum class LogTextTag { PLANE_TEXT, SELECTED_TEXT };

/// One line of the talk log, as the talk window showed it.
struct TextLogEntry {
    std::string name;
    std::string body;
    LogTextTag tag = LogTextTag::PLANE_TEXT;

    bool operator==(const TextLogEntry&) const = default;
};

} // namespace stage
