#pragma once

#include "platform/Graphics.h"

#include <array>
#include <string_view>

namespace platform {

/// Paints the pictures of overlays, which lie outside the display tree and cannot use its renderer. Places and
/// sizes are in units, `scale` pixels each.
class Painter {
public:
    /// A rectangle with the radius of each corner, clockwise from the top left.
    struct Box {
        Rect area;
        std::array<double, 4> radii{};
    };

    Painter(Graphics& graphics, Bitmap& target, double scale);

    static double textWidth(Graphics& graphics, std::string_view text, double size);

    /// Nothing is painted outside this area from now on.
    void clipTo(const Rect& area) { clip_ = pixels(area).intersection(target_.area()); }

    void fill(const Box& box, Pixel color);
    /// A band of that width along the inside of the box's edge.
    void outline(const Box& box, double width, Pixel color);
    /// Shows `picture`, stretched over `place`, within the box. Along a repeated axis it is laid side by side.
    void picture(const Box& box, const Bitmap& picture, const Rect& place, bool repeatX, bool repeatY);
    void text(std::string_view text, Point baseline, double size, Pixel color);

private:
    PixelRect pixels(const Rect& area) const;
    /// How much of a pixel, from 0 to 255, the box's rounded corners leave.
    std::uint32_t coverage(const Box& box, const PixelRect& bounds, int x, int y) const;
    template <class Shader>
    void shade(const Box& box, const PixelRect& part, Shader shader);

    Graphics& graphics_;
    Bitmap& target_;
    double scale_;
    PixelRect clip_;
};

} // namespace platform
