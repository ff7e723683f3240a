#pragma once

#include "display/Canvas.h"

#include <memory>
#include <span>
#include <vector>

namespace display {

/// One step of drawing a frame, in the screen's pixels. Two equal steps paint the same pixels.
struct DrawOp {
    enum class Kind : std::uint8_t {
        Fill,
        TurnedFill,
        Raster,
        Layer, ///< The next `contentOps` steps are drawn apart, cut by the `maskOps` after them, then faded.
    };

    bool operator==(const DrawOp&) const = default;

    Kind kind = Kind::Fill;
    PixelRect area; ///< Nothing is painted outside it.
    std::shared_ptr<const Raster> raster;
    Matrix placement;
    Rect rect;
    Color color = 0;
    Paint paint;
    std::size_t contentOps = 0;
    std::size_t maskOps = 0;
};

/// A frame from back to front.
using DrawList = std::vector<DrawOp>;

/// Rectangles, none overlapping another, outside which the two lists paint the same picture.
std::vector<PixelRect> differences(const DrawList& before, const DrawList& after);

/// Paints the part `area` of the steps.
void paint(std::span<const DrawOp> ops, Canvas& canvas, const PixelRect& area);

} // namespace display
