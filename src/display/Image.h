#pragma once

#include "display/Transform.h"
#include "platform/Graphics.h"

#include <string>
#include <vector>

namespace display {

/// The size and the turn at which an image is made into pixels.
struct Projection {
    double scale = 1;      ///< Pixels for one unit.
    double rotation = 0;   ///< Degrees.
    bool mirrored = false; ///< Left and right trade places before it is turned.

    bool operator==(const Projection&) const = default;

    Matrix matrix() const {
        const Matrix sized = Matrix::scaling(mirrored ? -scale : scale, scale);
        return rotation == 0 ? sized : Matrix::rotation(rotation) * sized;
    }
};

/// Something that never changes and can be turned into pixels at any scale: a drawing, a laid-out text, a
/// bitmap. Nodes share images, and the raster cache knows them by their address, or by their likeness.
class Image {
public:
    virtual ~Image() = default;

    /// The rectangle around all its paint, in its own units.
    const Rect& bounds() const { return bounds_; }
    virtual bool covers(Point point) const { return bounds_.contains(point); }

    /// False if it can only be rasterised upright and unmirrored.
    virtual bool canTurn() const { return false; }
    /// Fills `result` with the pixels of `window`, counted from the origin. An image
    /// may instead add a job to `jobs`, which the caller then has the graphics do along with others.
    virtual void rasterise(const Projection& projection, const PixelRect& window, platform::Bitmap& result,
                           std::vector<platform::SvgJob>& jobs) const = 0;

    /// Images of one likeness draw the same pixels, so a raster of one serves them all, even after it is gone.
    /// Empty for an image that is only like itself.
    const std::string& likeness() const { return likeness_; }

protected:
    Rect bounds_;
    std::string likeness_;
};

} // namespace display
