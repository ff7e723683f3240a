#pragma once

#include "display/Transform.h"

#include <optional>
#include <vector>

namespace display {

enum class Align { Start, Middle, End };

/// How a text field lays out and paints its text.
struct TextStyle {
    struct Outline {
        Color color = 0;
        double width = 0; ///< From the edge of the letters.
    };
    struct Shadow {
        Color color = 0;
        Point offset;
    };

    /// The field's rectangle in its own units. Without area the text hangs on the origin, by its alignment.
    Rect box;
    double size = 28;
    Color color = 0x3B2337;
    std::optional<Color> bottomColor; ///< Each line fades from its colour into this one.
    std::vector<Outline> outlines;    ///< From the innermost.
    std::optional<Shadow> shadow;
    double leading = 1.3; ///< The height of a line as a multiple of its font size.
    double spacing = 0;   ///< Extra units between characters.
    Align align = Align::Start;
    Align verticalAlign = Align::Start;
    bool wrap = false;     ///< Break lines at the box's width.
    bool autoSize = false; ///< The box takes the text's height and, unless it wraps, its width.
    bool fit = false;      ///< Paint text that is too large for the box smaller.
};

} // namespace display
