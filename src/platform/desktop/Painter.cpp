/*
 * Paints boxes, pictures and text straight into a bitmap, converting units to whole pixels. Fills,
 * outlines and pictures each hand `shade` a function that gives the colour at a pixel; `shade`
 * limits the work to the box and the clip, softens the rounded corners and blends. Text goes its
 * own way, blending each glyph's coverage in the given colour. `clip_` bounds both paths and stays
 * within the target, so rows are written without further checks.
 */
#include "platform/desktop/Painter.h"

#include "platform/Utf8.h"

#include <cmath>

namespace platform {
namespace {

/// Keeps a page's wildest numbers within what whole pixels can count.
constexpr double FARTHEST_PIXEL = 1e6;

// The two weights add up to 255: a share of 0.5 gives 128 to `from` and 127 to `to`. Equal colours
// are returned as they are, which spares them any rounding.
Pixel mix(Pixel from, Pixel to, double share) {
    const auto weight = static_cast<std::uint32_t>(share * 255);
    return from == to ? from : scalePixel(from, 255 - weight) + scalePixel(to, weight);
}

/// The colour at a point given in the picture's pixels, blended from the four nearest.
Pixel sample(const Bitmap& picture, double x, double y) {
    // A pixel's centre lies at its index plus a half, so 2.5 means pixel 2 unmixed. Clamping
    // repeats the border pixels and needs a picture that is not empty, which `picture` checks
    // first.
    x = std::clamp(x - 0.5, 0.0, picture.width - 1.0);
    y = std::clamp(y - 0.5, 0.0, picture.height - 1.0);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, picture.width - 1);
    const int bottom = std::min(top + 1, picture.height - 1);
    return mix(mix(picture.at(left, top), picture.at(right, top), x - left),
               mix(picture.at(left, bottom), picture.at(right, bottom), x - left), y - top);
}

} // namespace

Painter::Painter(Graphics& graphics, Bitmap& target, double scale)
    : graphics_(graphics), target_(target), scale_(scale), clip_(target.area()) {}

double Painter::textWidth(Graphics& graphics, std::string_view text, double size) {
    double width = 0;
    for (const char32_t character : decodeUtf8(text))
        width += graphics.advance(character) * size;
    return width;
}

PixelRect Painter::pixels(const Rect& area) const {
    const auto edge = [this](double units) {
        // Edges are rounded, not widths, so areas that touch in units also touch in pixels. At a
        // scale of 1.5, areas from 1 to 2 and from 2 to 3 cover pixels 2 to 3 and 3 to 5.
        return static_cast<int>(std::lround(std::clamp(units * scale_, -FARTHEST_PIXEL, FARTHEST_PIXEL)));
    };
    return PixelRect::fromEdges(edge(area.x), edge(area.y), edge(area.right()), edge(area.bottom()));
}

std::uint32_t Painter::coverage(const Box& box, const PixelRect& bounds, int x, int y) const {
    // Distances run from the pixel's centre to the nearer edge: 0.5 for the outermost pixel
    // inside, negative outside.
    const double fromSide = std::min(x - bounds.x, bounds.right() - 1 - x) + 0.5;
    const double fromEnd = std::min(y - bounds.y, bounds.bottom() - 1 - y) + 0.5;
    if (fromSide < 0 || fromEnd < 0)
        return 0;
    const bool right = 2 * (x - bounds.x) >= bounds.width;
    const bool lower = 2 * (y - bounds.y) >= bounds.height;
    // The index follows the clockwise order of the radii: 0 and 1 along the top, then 3 - 1 = 2 at
    // the lower right and 3 at the lower left.
    const double radius =
        std::min(box.radii[lower ? 3 - right : right] * scale_, std::min(bounds.width, bounds.height) / 2.0);
    if (fromSide >= radius || fromEnd >= radius)
        return 255;
    // With a radius of 10, a pixel 3.5 from the side and 2.5 from the end lies 9.92 from the arc's
    // centre. That leaves 0.575 inside, a coverage of 146.
    const double inside = radius - std::hypot(radius - fromSide, radius - fromEnd) + 0.5;
    return static_cast<std::uint32_t>(std::clamp(inside, 0.0, 1.0) * 255);
}

template <class Shader>
void Painter::shade(const Box& box, const PixelRect& part, Shader shader) {
    const PixelRect bounds = pixels(box.area);
    const PixelRect shown = part.intersection(bounds).intersection(clip_);
    const double largestRadius = std::ranges::max(box.radii) * scale_;
    for (int y = shown.y; y < shown.bottom(); ++y) {
        // Rows clear of every corner would get full coverage anyway, so they skip the calculation.
        const bool meetsCorners = std::min(y - bounds.y, bounds.bottom() - 1 - y) < largestRadius;
        Pixel* row = target_.row(y);
        for (int x = shown.x; x < shown.right(); ++x) {
            const Pixel color =
                meetsCorners ? scalePixel(shader(x, y), coverage(box, bounds, x, y)) : shader(x, y);
            row[x] = color >> 24 == 255 ? color : blendPixel(color, row[x]);
        }
    }
}

void Painter::fill(const Box& box, Pixel color) {
    if (color != 0)
        shade(box, clip_, [color](int, int) { return color; });
}

void Painter::outline(const Box& box, double width, Pixel color) {
    // The radii shrink with the hole, which keeps the band's width even around the corners. The
    // hole's coverage is then taken away from the colour.
    Box hole{box.area.grown(-width), box.radii};
    for (double& radius : hole.radii)
        radius = std::max(radius - width, 0.0);
    const PixelRect holeBounds = pixels(hole.area);
    shade(box, clip_, [&](int x, int y) { return scalePixel(color, 255 - coverage(hole, holeBounds, x, y)); });
}

void Painter::picture(const Box& box, const Bitmap& picture, const Rect& place, bool repeatX, bool repeatY) {
    const PixelRect tile = pixels(place);
    if (tile.empty() || picture.area().empty())
        return;
    const PixelRect part{repeatX ? clip_.x : tile.x, repeatY ? clip_.y : tile.y,
                         repeatX ? clip_.width : tile.width, repeatY ? clip_.height : tile.height};
    const auto within = [](int offset, int period) {
        // The second remainder brings offsets left of or above the tile into range: -3 in a period
        // of 10 becomes 7, and its centre lies at 0.75 of the tile.
        return ((offset % period + period) % period + 0.5) / period;
    };
    shade(box, part, [&](int x, int y) {
        return sample(picture, within(x - tile.x, tile.width) * picture.width,
                      within(y - tile.y, tile.height) * picture.height);
    });
}

void Painter::text(std::string_view text, Point baseline, double size, Pixel color) {
    for (const char32_t character : decodeUtf8(text)) {
        const Rect pen{baseline.x, baseline.y, 0, 0};
        // The pen moves on before the visibility test, so skipped characters still take their
        // space. It advances in units, so the rounding of one glyph's place does not carry over to
        // the next.
        baseline.x += graphics_.advance(character) * size;
        if (pixels(pen.grown(2 * size)).intersection(clip_).empty())
            continue;
        const auto glyph = graphics_.glyph(character, size * scale_);
        const PixelRect origin = pixels(pen);
        const PixelRect box{origin.x + glyph->box.x, origin.y + glyph->box.y, glyph->box.width,
                            glyph->box.height};
        const PixelRect shown = box.intersection(clip_);
        for (int y = shown.y; y < shown.bottom(); ++y) {
            const std::uint8_t* ink = &glyph->coverage[static_cast<std::size_t>(y - box.y) * box.width];
            Pixel* row = target_.row(y);
            for (int x = shown.x; x < shown.right(); ++x)
                row[x] = blendPixel(scalePixel(color, ink[x - box.x]), row[x]);
        }
    }
}

} // namespace platform
