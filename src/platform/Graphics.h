#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// Where one element of a drawing is written, and where it paints.
struct SvgExtent {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    BasicRect<float> bounds;
};

/// A piece of an SVG drawing to turn into pixels.
struct SvgJob {
    std::string_view body;    ///< SVG elements, without the enclosing `svg` element.
    double scale = 1;         ///< Pixels for one unit of the drawing.
    PixelRect window;         ///< The part wanted, in pixels from the drawing's origin.
    Bitmap* result = nullptr; ///< Receives a picture of the window's size.
    double rotation = 0;      ///< Degrees by which the drawing is turned about its origin.
    bool mirrored = false;    ///< Left and right trade places before that.
    /// In the order of the text. With these, what lies outside the window need not even be read.
    std::span<const SvgExtent> extents;
};

/// One character of the game's font as coverage from 0 to 255.
struct Glyph {
    PixelRect box; ///< From the pen's position on the baseline; y grows downwards.
    std::vector<std::uint8_t> coverage;
};

/// Turns drawings, letters and picture files into pixels. Putting pixels together is the display's own work.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Does all the jobs, side by side where the device can, and returns when they are done.
    virtual void rasterise(std::span<const SvgJob> jobs) = 0;

    virtual bool hasGlyph(char32_t character) = 0;
    /// How far the pen moves after the character, as a share of the font size.
    virtual double advance(char32_t character) = 0;
    virtual std::shared_ptr<const Glyph> glyph(char32_t character, double pixelSize) = 0;

    virtual std::string encodePng(const Bitmap& bitmap) = 0;
    /// Reads a PNG or JPEG file's bytes; nothing if they are neither.
    virtual std::optional<Bitmap> decodePicture(std::string_view bytes) = 0;
};

} // namespace platform
