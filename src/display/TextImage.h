#pragma once

#include "display/Image.h"
#include "display/TextLayout.h"

namespace display {

/// A laid-out text in its place, with its outlines and shadow.
class TextImage final : public Image {
public:
    /// The text is aligned in `box`, and shrunk into it if the style says so.
    TextImage(const TextLayout& layout, TextStyle style, const Rect& box, platform::Graphics& graphics);

    void rasterise(const Projection& projection, const PixelRect& window, platform::Bitmap& result,
                   std::vector<platform::SvgJob>& jobs) const override;

private:
    struct PlacedLetter {
        Letter letter;
        Point pen;
    };

    platform::Bitmap paintLetters(double scale, const PixelRect& window) const;

    std::vector<PlacedLetter> letters_;
    TextStyle style_;
    double reach_ = 0; ///< How far outlines and shadow stand out from the letters.
    platform::Graphics& graphics_;
};

} // namespace display
