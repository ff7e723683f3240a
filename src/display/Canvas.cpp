#include "display/Canvas.h"

#include <cmath>
#include <cstring>

namespace display {

using platform::Bitmap;
using platform::Pixel;

namespace {

constexpr int FRACTION_BITS = 16;
constexpr double FIXED_ONE = 1 << FRACTION_BITS;

/// `value` × `factor` / 255 for two bytes, in the 16-bit arithmetic that every vector unit has.
std::uint8_t scaleByte(std::uint16_t value, std::uint16_t factor) {
    const auto product = static_cast<std::uint16_t>(value * factor + 128);
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(product + (product >> 8)) >> 8);
}

void blendRow(const Pixel* __restrict source, Pixel* __restrict target, int count) {
    for (int i = 0; i < count; ++i)
        target[i] = platform::blendPixel(source[i], target[i]);
}

void fadeRow(Pixel* pixels, int count, std::uint32_t alpha) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    for (int i = 0; i < count * 4; ++i)
        bytes[i] = scaleByte(bytes[i], static_cast<std::uint16_t>(alpha));
}

void paintRow(Pixel* pixels, int count, const Paint& paint) {
    if (paint.color != ColorTransform{}) {
        const ColorTransform color = paint.color;
        for (int i = 0; i < count; ++i) {
            const auto alpha = static_cast<int>(pixels[i] >> 24);
            const float share = static_cast<float>(alpha) / 255;
            Pixel result = pixels[i] & 0xFF000000;
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = 16 - 8 * channel;
                const auto value = static_cast<float>(static_cast<int>((pixels[i] >> shift) & 0xFF));
                const auto level =
                    static_cast<int>(value * color.multiplier[channel] + share * color.offset[channel] + 0.5F);
                result |= static_cast<Pixel>(std::min(std::max(level, 0), alpha)) << shift;
            }
            pixels[i] = result;
        }
    }
    if (paint.alpha != 255)
        fadeRow(pixels, count, paint.alpha);
}

Pixel paintedColor(Color color, const Paint& paint) {
    Pixel pixel = platform::makePixel(color);
    paintRow(&pixel, 1, paint);
    return pixel;
}

/// From `a` towards `b` by `weight` / 256.
Pixel mixPixels(Pixel a, Pixel b, std::uint32_t weight) {
    constexpr std::uint64_t LANES = 0x00FF00FF00FF00FF;
    const auto spread = [](std::uint64_t pixel) { return (pixel | pixel << 24) & LANES; };
    const std::uint64_t mixed = ((spread(a) * (256 - weight) + spread(b) * weight) >> 8) & LANES;
    return static_cast<Pixel>(mixed | mixed >> 24);
}

/// The colour between four pixels, at a fixed-point position. Beyond its edges the bitmap is clear.
Pixel sample(const Bitmap& bitmap, std::int64_t u, std::int64_t v) {
    const auto x = static_cast<int>(u >> FRACTION_BITS);
    const auto y = static_cast<int>(v >> FRACTION_BITS);
    Pixel p[4];
    if (static_cast<unsigned>(x) < static_cast<unsigned>(bitmap.width - 1) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(bitmap.height - 1)) {
        const Pixel* top = bitmap.row(y) + x;
        p[0] = top[0], p[1] = top[1], p[2] = top[bitmap.width], p[3] = top[bitmap.width + 1];
    } else {
        for (int i = 0; i < 4; ++i)
            p[i] = bitmap.area().contains(PixelRect{x + i % 2, y + i / 2, 1, 1})
                       ? bitmap.at(x + i % 2, y + i / 2)
                       : 0;
    }
    if (((p[0] ^ p[1]) | (p[0] ^ p[2]) | (p[0] ^ p[3])) == 0)
        return p[0];
    const auto across = static_cast<std::uint32_t>(u >> 8) & 0xFF;
    const auto down = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    return mixPixels(mixPixels(p[0], p[1], across), mixPixels(p[2], p[3], across), down);
}

/// Narrows the steps `first` to `last` to those at which `start` + step × `slope` lies between −1 and `size`.
void keepInside(double start, double slope, int size, double& first, double& last) {
    if (slope == 0) {
        if (start <= -1 || start >= size)
            last = first;
        return;
    }
    const double a = (-1 - start) / slope;
    const double b = (size - start) / slope;
    first = std::max(first, std::ceil(std::min(a, b)));
    last = std::min(last, std::ceil(std::max(a, b)));
}

} // namespace

void Raster::classify() {
    blocks.clear();
    blocks.reserve(static_cast<std::size_t>(blocksPerRow()) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width; x += BLOCK) {
            Pixel any = 0;
            Pixel all = ~any;
            for (int i = x; i < std::min(x + BLOCK, bitmap.width); ++i) {
                any |= row[i];
                all &= row[i];
            }
            blocks.push_back(any == 0 ? Block::Clear : all >> 24 == 255 ? Block::Solid : Block::Mixed);
        }
    }
}

bool Raster::isSolid(const PixelRect& part) const {
    if (!bitmap.area().contains(part))
        return false;
    for (int y = part.y; y < part.bottom(); ++y)
        for (int block = part.x / BLOCK; block * BLOCK < part.right(); ++block)
            if (blocks[static_cast<std::size_t>(y) * blocksPerRow() + block] != Block::Solid)
                return false;
    return true;
}

bool isPixelAligned(const Matrix& placement) {
    return placement == Matrix::translation(std::floor(placement.tx), std::floor(placement.ty));
}

void Canvas::fill(const PixelRect& area, Color color, const Paint& paint) {
    const Pixel pixel = paintedColor(color, paint);
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* row = at(area.x, y);
        if (paint.alpha == 255) {
            std::fill_n(row, area.width, pixel);
            continue;
        }
        fadeRow(row, area.width, 255 - paint.alpha);
        std::for_each_n(row, area.width, [pixel](Pixel& target) { target += pixel; });
    }
}

void Canvas::fillTurned(const Rect& rect, const Matrix& placement, const PixelRect& area, Color color,
                        const Paint& paint) {
    const auto inverse = placement.inverse();
    if (!inverse)
        return;
    const Pixel pixel = paintedColor(color, paint);
    const Point centre = rect.centre();
    const Point pixelsPerUnit{1 / std::hypot(inverse->a, inverse->c), 1 / std::hypot(inverse->b, inverse->d)};
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* row = at(area.x, y);
        for (int i = 0; i < area.width; ++i) {
            const Point p = inverse->map(Point{area.x + i + 0.5, y + 0.5});
            const double inside = std::min((rect.width / 2 - std::abs(p.x - centre.x)) * pixelsPerUnit.x,
                                           (rect.height / 2 - std::abs(p.y - centre.y)) * pixelsPerUnit.y);
            const auto coverage = static_cast<std::uint32_t>(std::clamp(inside + 0.5, 0.0, 1.0) * 255);
            row[i] = platform::blendPixel(platform::scalePixel(pixel, coverage), row[i]);
        }
    }
}

void Canvas::drawRaster(const Raster& raster, const Matrix& placement, const PixelRect& area,
                        const Paint& paint) {
    row_.resize(std::max<std::size_t>(row_.size(), area.width));
    if (isPixelAligned(placement))
        drawAligned(raster, static_cast<int>(placement.tx), static_cast<int>(placement.ty), area, paint);
    else if (const auto inverse = placement.inverse())
        drawSampled(raster, *inverse, area, paint);
}

void Canvas::drawAligned(const Raster& raster, int left, int top, const PixelRect& area, const Paint& paint) {
    const bool plain = paint == Paint{};
    const PixelRect part =
        PixelRect{area.x - left, area.y - top, area.width, area.height}.intersection(raster.bitmap.area());
    for (int y = part.y; y < part.bottom(); ++y) {
        const Raster::Block* blocks = &raster.blocks[static_cast<std::size_t>(y) * raster.blocksPerRow()];
        for (int x = part.x, end = x; x < part.right(); x = end) {
            const Raster::Block kind = blocks[x / Raster::BLOCK];
            while (end < part.right() && blocks[end / Raster::BLOCK] == kind)
                end = std::min((end / Raster::BLOCK + 1) * Raster::BLOCK, part.right());
            if (kind == Raster::Block::Clear)
                continue;

            const Pixel* source = raster.bitmap.row(y) + x;
            if (!plain) {
                std::copy_n(source, end - x, row_.data());
                paintRow(row_.data(), end - x, paint);
                source = row_.data();
            }
            if (kind == Raster::Block::Solid && paint.alpha == 255)
                std::copy_n(source, end - x, at(x + left, y + top));
            else
                blendRow(source, at(x + left, y + top), end - x);
        }
    }
}

void Canvas::drawSampled(const Raster& raster, const Matrix& inverse, const PixelRect& area,
                         const Paint& paint) {
    const Bitmap& bitmap = raster.bitmap;
    const std::int64_t stepU = std::llround(inverse.a * FIXED_ONE);
    const std::int64_t stepV = std::llround(inverse.b * FIXED_ONE);
    for (int y = area.y; y < area.bottom(); ++y) {
        // Counted from the screen's left edge, so that a pixel comes out the same whichever area redraws it.
        Point start = inverse.map(Point{0.5, y + 0.5});
        start = {start.x - 0.5, start.y - 0.5};
        double first = area.x;
        double last = area.right();
        keepInside(start.x, inverse.a, bitmap.width, first, last);
        keepInside(start.y, inverse.b, bitmap.height, first, last);
        if (first >= last)
            continue;

        const auto x = static_cast<int>(first);
        const int count = static_cast<int>(last) - x;
        std::int64_t u = std::llround(start.x * FIXED_ONE) + stepU * x;
        std::int64_t v = std::llround(start.y * FIXED_ONE) + stepV * x;
        for (int i = 0; i < count; ++i, u += stepU, v += stepV)
            row_[i] = sample(bitmap, u, v);
        paintRow(row_.data(), count, paint);
        blendRow(row_.data(), at(x, y), count);
    }
}

void Canvas::drawLayer(Canvas& layer, const Canvas* mask, std::uint32_t alpha) {
    const PixelRect& area = layer.frame_;
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* source = layer.at(area.x, y);
        if (mask) {
            const Pixel* shape = mask->at(area.x, y);
            for (int i = 0; i < area.width; ++i)
                source[i] = platform::scalePixel(source[i], shape[i] >> 24);
        }
        if (alpha != 255)
            fadeRow(source, area.width, alpha);
        blendRow(source, at(area.x, y), area.width);
    }
}

} // namespace display
