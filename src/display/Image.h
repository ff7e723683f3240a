#pragma once

#include "display/Transform.h"
#include "platform/Graphics.h"

#include <vector>

namespace display {

/// Something that never changes and can be turned into pixels at any scale: a drawing, a laid-out text, a
/// bitmap. Nodes share images, and the raster cache knows them by their address.
class Image {
public:
    virtual ~Image() = default;

    /// The rectangle around all its paint, in its own units.
    const Rect& bounds() const { return bounds_; }
    virtual bool covers(Point point) const { return bounds_.contains(point); }

    /// Fills `result` with the pixels of `window` (counted from the origin) at `scale` pixels a unit. An image
    /// may instead add a job to `jobs`, which the caller then has the graphics do along with others.
    virtual void rasterise(double scale, const PixelRect& window, platform::Bitmap& result,
                           std::vector<platform::SvgJob>& jobs) const = 0;

protected:
    Rect bounds_;
};

} // namespace display
