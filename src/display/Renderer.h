#pragma once

#include "display/DrawList.h"
#include "display/Node.h"
#include "display/RasterCache.h"
#include "platform/Screen.h"

namespace display {

/// Draws the display tree. Each frame it flattens the tree into a list of steps, compares that with the last
/// frame's, and repaints only where they differ; so nothing in the tree has to keep track of what changed.
class Renderer {
public:
    /// What to draw and where.
    struct View {
        const Node& node;
        Matrix matrix; ///< From the node's units to pixels.
        platform::Size size;
        PixelRect shown; ///< Outside it there is only the backdrop.
        std::optional<Color> backdrop;
        std::span<platform::Overlay* const> overlays;
    };

    explicit Renderer(platform::Graphics& graphics) : cache_(graphics) {}

    /// Brings `frame` up to date and answers the rectangles that changed.
    std::vector<PixelRect> update(const View& view);
    const platform::Bitmap& frame() const { return frame_; }

    /// A separate picture, with everything at its sharpest.
    platform::Bitmap still(const View& view);

private:
    using OverlayRaster = std::pair<std::shared_ptr<const platform::Bitmap>, std::shared_ptr<const Raster>>;

    DrawList flatten(const View& view, bool exact);
    void addOverlays(const View& view, DrawList& ops);

    RasterCache cache_;
    std::vector<OverlayRaster> overlayRasters_;
    DrawList drawn_;
    platform::Bitmap frame_;
};

} // namespace display
