#pragma once

#include "display/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace display {

/// Which of a node and its children take touches.
struct Touch {
    bool self = true;
    bool children = true;

    /// From "all", "none", "whole" or "children". Throws `Error` for anything else.
    static Touch parse(std::string_view word);
};

/// One step of a frame script.
struct Action {
    enum class Verb { Stop, Play, Hold, Goto, Sound, Show, Hide, Alpha, Place, Touch, Empty, Remove };

    /// Reads "action; action". Throws `Error` for an unknown word or a wrong number of arguments.
    static std::vector<Action> parse(std::string_view script);

    Verb verb = Verb::Stop;
    std::string target; ///< The path of the child that acts; empty for the clip itself.
    std::string word;   ///< A frame, a label or a sound's name.
    Point numbers;
    Touch touch;
};

} // namespace display
