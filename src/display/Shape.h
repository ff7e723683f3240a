#pragma once

#include "display/Node.h"
#include "platform/Bitmap.h"

namespace display {

/// A node that shows one picture.
class Picture final : public Node {
public:
    explicit Picture(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

    /// A picture of ready pixels, one to a unit, with its top left corner at the origin.
    static std::shared_ptr<Picture> fromBitmap(platform::Bitmap bitmap);

    const std::shared_ptr<const Image>& image() const { return image_; }

    Rect boundsUnder(const Matrix& map) const override;
    bool covers(Point local) const override;

private:
    std::shared_ptr<const Image> image_;
};

/// A rectangle of one colour. At opacity 0 it draws nothing but is still touched, and still masks.
class Box final : public Node {
public:
    Box(const Rect& area, Color color, double opacity = 1) : area_(area), color_(color), opacity_(opacity) {}

    const Rect& area() const { return area_; }
    Color color() const { return color_; }
    double opacity() const { return opacity_; }

    Rect boundsUnder(const Matrix& map) const override { return map.map(area_); }
    bool covers(Point local) const override { return area_.contains(local); }

private:
    Rect area_;
    Color color_;
    double opacity_;
};

} // namespace display
