/*
 * Keeps an SVG drawing as text, measures it once on construction, and leaves its drawing to jobs
 * for the graphics device. Touches are answered from a small map of painted pixels, made on first
 * need and kept.
 */
#include "display/SvgImage.h"

#include "display/SvgBounds.h"

#include <cmath>

namespace display {

namespace {
/// The longer side of the map that touches are tested against.
constexpr double TOUCH_MAP_SIZE = 256;
} // namespace

SvgImage::SvgImage(std::string body, platform::Graphics& graphics)
    : body_(std::move(body)), graphics_(graphics) {
    bounds_ = svgBounds(XmlElement::parse(body_), extents_);
    extents_.shrink_to_fit();
    body_.shrink_to_fit();
}

void SvgImage::rasterise(const Projection& projection, const PixelRect& window, platform::Bitmap& result,
                         std::vector<platform::SvgJob>& jobs) const {
    // Nothing is drawn here: the job points to `result`, which has to stay in place until the jobs
    // run.
    jobs.push_back(
        {body_, projection.scale, window, &result, projection.rotation, projection.mirrored, extents_});
}

bool SvgImage::covers(Point point) const {
    if (!bounds_.contains(point))
        return false;
    // A drawing of 512 by 128 units is mapped at scale 0.5; smaller ones are never enlarged. Scale
    // and window come out the same on each call, as the stored map needs.
    const double scale = std::min(1.0, TOUCH_MAP_SIZE / std::max(bounds_.width, bounds_.height));
    const PixelRect window = enclosingPixels(Matrix::scaling(scale, scale).map(bounds_)).grown(1);
    if (painted_.empty()) {
        platform::Bitmap map;
        const platform::SvgJob job{body_, scale, window, &map};
        graphics_.rasterise({&job, 1});
        for (const platform::Pixel pixel : map.pixels)
            painted_.push_back(pixel != 0);
    }
    const int x = static_cast<int>(std::floor(point.x * scale)) - window.x;
    const int y = static_cast<int>(std::floor(point.y * scale)) - window.y;
    return painted_[static_cast<std::size_t>(y) * window.width + x];
}

} // namespace display
