#pragma once

#include "display/Transform.h"
#include "platform/Bitmap.h"

#include <vector>

namespace display {

/// A bitmap with a map of where it is clear and where solid. Flat comic art is nearly all one or the other, so
/// drawing it is mostly skipping and copying.
struct Raster {
    static constexpr int BLOCK = 16; ///< Pixels of a row that are classed together.
    enum class Block : std::uint8_t { Clear, Mixed, Solid };

    /// Call when the bitmap is finished.
    void classify();
    int blocksPerRow() const { return (bitmap.width + BLOCK - 1) / BLOCK; }
    /// True if nothing shines through that part.
    bool isSolid(const PixelRect& part) const;

    platform::Bitmap bitmap;
    std::vector<Block> blocks;
};

/// How something is recoloured and faded as it is drawn.
struct Paint {
    ColorTransform color;
    std::uint32_t alpha = 255;

    bool operator==(const Paint&) const = default;
};

/// Puts pixels together in a bitmap that stands for the part `frame` of the screen. All coordinates are the
/// screen's, and each `area` must lie inside the frame.
class Canvas {
public:
    Canvas(platform::Bitmap& target, const PixelRect& frame) : target_(target), frame_(frame) {}

    void fill(const PixelRect& area, Color color, const Paint& paint);
    /// A rectangle that `placement` turns or leans, with smooth edges.
    void fillTurned(const Rect& rect, const Matrix& placement, const PixelRect& area, Color color,
                    const Paint& paint);
    /// `placement` maps the raster's pixels to the screen's.
    void drawRaster(const Raster& raster, const Matrix& placement, const PixelRect& area, const Paint& paint);
    /// Lays another canvas's whole frame over this one, through `mask` if there is one of the same frame.
    void drawLayer(Canvas& layer, const Canvas* mask, std::uint32_t alpha);

private:
    platform::Pixel* at(int x, int y) const { return target_.row(y - frame_.y) + (x - frame_.x); }
    void drawAligned(const Raster& raster, int left, int top, const PixelRect& area, const Paint& paint);
    void drawSampled(const Raster& raster, const Matrix& inverse, const PixelRect& area, const Paint& paint);

    platform::Bitmap& target_;
    PixelRect frame_;
    std::vector<platform::Pixel> row_;
};

/// True if the map only moves by whole pixels.
bool isPixelAligned(const Matrix& placement);

} // namespace display
