#include "display/TextImage.h"

#include <cmath>

namespace display {

using platform::Bitmap;
using platform::Pixel;

namespace {

/// The share of the font's square that stands above the baseline.
constexpr double ASCENT = 0.88;
/// Stands for a missing colour in a text's likeness; colours have no bits above the lowest 24.
constexpr Color NO_COLOR = 0xFF000000;

double alignedStart(double start, double room, double extent, Align align) {
    return start + (room - extent) * static_cast<int>(align) / 2;
}

/// For each pixel, how far its centre is from the edge of the paint, up to a little over `reach`. Growing the
/// letters by distance gives an outline of any thickness with round corners and no holes.
///
/// Each pixel learns its nearest painted pixel from the neighbours that have already learnt theirs, in one pass
/// down the picture and one back up. A painted pixel's edge lies inside it by its coverage, so a faint rim
/// pixel counts as further away than a solid one. This costs the same for any thickness, where stamping a disc
/// around every rim pixel grew with its square.
std::vector<float> distancesFromPaint(const Bitmap& paint, double reach) {
    const auto farthest = static_cast<float>(std::ceil(reach) + 2);
    const int width = paint.width;
    const int height = paint.height;
    // Each pixel's nearest painted pixel so far, and how deep that one's edge lies inside it.
    struct Nearest {
        std::int32_t x = -1;
        std::int32_t y = -1;
        float depth = 0;
    };
    std::vector<float> distances(paint.pixels.size(), farthest);
    std::vector<Nearest> nearest(paint.pixels.size());
    for (std::size_t i = 0; i < paint.pixels.size(); ++i) {
        if (const auto coverage = paint.pixels[i] >> 24; coverage > 0) {
            const auto depth = 0.5F - static_cast<float>(coverage) / 255;
            nearest[i] = {static_cast<std::int32_t>(i % width), static_cast<std::int32_t>(i / width), depth};
            distances[i] = depth;
        }
    }

    // A solid pixel is its own nearest, and nothing is nearer.
    constexpr float SOLID = -0.5F;
    const auto learnFrom = [&](int x, int y, std::size_t here, std::size_t from) {
        const Nearest& source = nearest[from];
        if (source.x < 0 || distances[here] == SOLID ||
            (source.x == nearest[here].x && source.y == nearest[here].y))
            return;
        const auto dx = static_cast<float>(x - source.x);
        const auto dy = static_cast<float>(y - source.y);
        if (const float distance = std::sqrt(dx * dx + dy * dy) + source.depth; distance < distances[here]) {
            distances[here] = distance;
            nearest[here] = source;
        }
    };
    const auto w = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = y * w;
        for (int x = 0; x < width; ++x) {
            const std::size_t here = row + x;
            if (y > 0) {
                if (x > 0)
                    learnFrom(x, y, here, here - w - 1);
                learnFrom(x, y, here, here - w);
                if (x + 1 < width)
                    learnFrom(x, y, here, here - w + 1);
            }
            if (x > 0)
                learnFrom(x, y, here, here - 1);
        }
        for (int x = width - 2; x >= 0; --x)
            learnFrom(x, y, row + x, row + x + 1);
    }
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row = y * w;
        for (int x = width - 1; x >= 0; --x) {
            const std::size_t here = row + x;
            if (y + 1 < height) {
                if (x + 1 < width)
                    learnFrom(x, y, here, here + w + 1);
                learnFrom(x, y, here, here + w);
                if (x > 0)
                    learnFrom(x, y, here, here + w - 1);
            }
            if (x + 1 < width)
                learnFrom(x, y, here, here + 1);
        }
        for (int x = 1; x < width; ++x)
            learnFrom(x, y, row + x, row + x - 1);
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

    // Everything that the pixels depend on, byte for byte.
    const auto add = [this](const auto& value) {
        likeness_.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(letters_.size());
    for (const auto& [letter, pen] : letters_) {
        add(letter.character);
        add(letter.color);
        add(letter.size);
        add(pen.x);
        add(pen.y);
    }
    add(style_.bottomColor.value_or(NO_COLOR));
    add(style_.outlines.size());
    for (const auto& [color, width] : style_.outlines) {
        add(color);
        add(width);
    }
    add(style_.shadow.has_value());
    if (style_.shadow) {
        add(style_.shadow->color);
        add(style_.shadow->offset.x);
        add(style_.shadow->offset.y);
    }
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
