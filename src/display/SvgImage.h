#pragma once

#include "display/Image.h"

#include <string>

namespace display {

/// A vector drawing, ready for the SVG reader: parts expanded and variables filled in.
class SvgImage final : public Image {
public:
    /// `body` is SVG elements without the enclosing `svg`. Throws `Error` if they are malformed.
    SvgImage(std::string body, platform::Graphics& graphics);

    const std::string& body() const { return body_; }

    bool covers(Point point) const override;
    bool canTurn() const override { return true; }
    void rasterise(const Projection& projection, const PixelRect& window, platform::Bitmap& result,
                   std::vector<platform::SvgJob>& jobs) const override;

private:
    std::string body_;
    std::vector<platform::SvgExtent> extents_;
    platform::Graphics& graphics_;
    /// A coarse map of where there is paint, made at the first touch inside the bounds.
    mutable std::vector<bool> painted_;
};

} // namespace display
