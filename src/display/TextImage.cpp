#include "display/TextImage.h"

#include <cmath>

namespace display {

using platform::Bitmap;
using platform::Pixel;

namespace {

/// The share of the font's square that stands above the baseline.
constexpr double ASCENT = 0.88;

double alignedStart(double start, double room, double extent, Align align) {
    return start + (room - extent) * static_cast<int>(align) / 2;
}

/// For each pixel, how far its centre is from the edge of the paint, up to a little over `reach`. Growing the
/// letters by distance gives an outline of any thickness with round corners and no holes.
std::vector<float> distancesFromPaint(const Bitmap& paint, double reach) {
    const int radius = static_cast<int>(std::ceil(reach)) + 1;
    std::vector<float> ring;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            ring.push_back(static_cast<float>(std::hypot(dx, dy)));

    std::vector<float> distances(paint.pixels.size(), static_cast<float>(radius + 1));
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < paint.width && y < paint.height && paint.at(x, y) >> 24 == 255;
    };
    for (int y = 0; y < paint.height; ++y) {
        for (int x = 0; x < paint.width; ++x) {
            const auto coverage = static_cast<float>(paint.at(x, y) >> 24) / 255;
            if (coverage == 0)
                continue;
            // Only the rim of a letter can be the nearest paint of a pixel outside it.
            const bool inside = solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
            const PixelRect near = PixelRect{x, y, 1, 1}.grown(inside ? 0 : radius).intersection(paint.area());
            for (int row = near.y; row < near.bottom(); ++row) {
                const float* from = &ring[(row - y + radius) * (2 * radius + 1) + near.x - x + radius];
                float* to = &distances[static_cast<std::size_t>(row) * paint.width + near.x];
                for (int i = 0; i < near.width; ++i)
                    to[i] = std::min(to[i], from[i] + 0.5F - coverage);
            }
        }
    }
    return distances;
}

Color mix(Color from, Color to, double share) {
    const auto weight = static_cast<std::uint32_t>(std::clamp(share, 0.0, 1.0) * 255);
    return platform::scalePixel(from, 255 - weight) + platform::scalePixel(to, weight);
}

} // namespace

TextImage::TextImage(const TextLayout& layout, TextStyle style, const Rect& box, platform::Graphics& graphics)
    : style_(std::move(style)), graphics_(graphics) {
    const double shrink = style_.fit && !box.empty()
                              ? std::min({1.0, box.width / layout.width, box.height / layout.height})
                              : 1.0;
    const double top = alignedStart(box.y, box.height, layout.height * shrink, style_.verticalAlign);
    for (const TextLayout::Line& line : layout.lines) {
        const double left = alignedStart(box.x, box.width, line.width * shrink, style_.align);
        const double baseline = top + (line.top + line.size * ((style_.leading - 1) / 2 + ASCENT)) * shrink;
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            PlacedLetter placed{line.letters[i], {left + line.offsets[i] * shrink, baseline}};
            const double size = placed.letter.size *= shrink;
            const Rect square{placed.pen.x, baseline - size * ASCENT, size, size};
            bounds_ = bounds_.united(square.grown(size / 6));
            letters_.push_back(placed);
        }
    }
    for (const TextStyle::Outline& outline : style_.outlines)
        reach_ = std::max(reach_, outline.width);
    if (style_.shadow)
        reach_ += std::max(std::abs(style_.shadow->offset.x), std::abs(style_.shadow->offset.y));
    bounds_ = bounds_.grown(reach_);
}

Bitmap TextImage::paintLetters(double scale, const PixelRect& window) const {
    Bitmap paint(window.width, window.height);
    for (const auto& [letter, pen] : letters_) {
        const double size = letter.size * scale;
        const auto glyph = graphics_.glyph(letter.character, size);
        PixelRect box = glyph->box;
        box.x += static_cast<int>(std::lround(pen.x * scale)) - window.x;
        box.y += static_cast<int>(std::lround(pen.y * scale)) - window.y;
        const PixelRect shown = box.intersection(paint.area());
        for (int y = shown.y; y < shown.bottom(); ++y) {
            const double depth = ASCENT + (y - box.y + glyph->box.y) / size;
            const Color color =
                style_.bottomColor ? mix(letter.color, *style_.bottomColor, depth) : letter.color;
            const std::uint8_t* coverage = &glyph->coverage[static_cast<std::size_t>(y - box.y) * box.width];
            for (int x = shown.x; x < shown.right(); ++x)
                paint.row(y)[x] =
                    platform::blendPixel(platform::makePixel(color, coverage[x - box.x]), paint.at(x, y));
        }
    }
    return paint;
}

void TextImage::rasterise(const Projection& projection, const PixelRect& window, Bitmap& result,
                          std::vector<platform::SvgJob>&) const {
    const double scale = projection.scale;
    result = paintLetters(scale, window);

    if (!style_.outlines.empty()) {
        const auto distances = distancesFromPaint(result, style_.outlines.back().width * scale);
        for (const TextStyle::Outline& outline : style_.outlines) {
            const auto edge = static_cast<float>(outline.width * scale + 0.5);
            for (std::size_t i = 0; i < distances.size(); ++i) {
                const auto coverage =
                    static_cast<std::uint32_t>(std::clamp(edge - distances[i], 0.0F, 1.0F) * 255);
                result.pixels[i] =
                    platform::blendPixel(result.pixels[i], platform::makePixel(outline.color, coverage));
            }
        }
    }

    if (style_.shadow) {
        const Bitmap shape = result;
        PixelRect moved = shape.area();
        moved.x = static_cast<int>(std::lround(style_.shadow->offset.x * scale));
        moved.y = static_cast<int>(std::lround(style_.shadow->offset.y * scale));
        const PixelRect shaded = moved.intersection(shape.area());
        for (int y = shaded.y; y < shaded.bottom(); ++y) {
            for (int x = shaded.x; x < shaded.right(); ++x) {
                const Pixel shadow =
                    platform::makePixel(style_.shadow->color, shape.at(x - moved.x, y - moved.y) >> 24);
                result.row(y)[x] = platform::blendPixel(shape.at(x, y), shadow);
            }
        }
    }
}

} // namespace display
