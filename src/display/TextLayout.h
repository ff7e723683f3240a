#pragma once

#include "display/TextStyle.h"

#include <vector>

namespace platform {
class Graphics;
}

namespace display {

/// One character with its own colour and size. A line break is U+000A.
struct Letter {
    char32_t character = 0;
    Color color = 0;
    double size = 0;

    bool operator==(const Letter&) const = default;
};

using Letters = std::vector<Letter>;

/// Text broken into lines and measured. The measures do not depend on the scale it is drawn at.
struct TextLayout {
    struct Line {
        Letters letters;
        std::vector<double> offsets; ///< Of each letter from the start of the line.
        double width = 0;
        double top = 0;
        double size = 0; ///< Of its largest letter.
    };

    TextLayout(const Letters& letters, const TextStyle& style, platform::Graphics& graphics);

    std::vector<Line> lines;
    double width = 0;
    double height = 0;
};

/// True for what Japanese typesetting keeps from the start of a line: closing marks and small kana.
bool cannotStartLine(char32_t character);

} // namespace display
