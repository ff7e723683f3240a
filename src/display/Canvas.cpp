/*
 * Composites flat rectangles, rasters and whole layers into a bitmap of premultiplied pixels,
 * whose colours are already scaled by their alpha. Helpers at the top work on rows of packed
 * pixels: paintRow recolours and then fades, blendRow lays one row over another. drawRaster copies
 * or blends runs of blocks when the placement is a whole-pixel shift, and otherwise samples
 * through the inverse placement. The runs and isSolid() rely on classify() having run after the
 * bitmap's last change.
 */
#include "display/Canvas.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace display {

using platform::Bitmap;
using platform::Pixel;

namespace {

constexpr int FRACTION_BITS = 16;
constexpr double FIXED_ONE = 1 << FRACTION_BITS;

// Four pixels at a time, in the compiler's portable vectors. Each channel is widened to 16 bits for
// multiplying, two channels of each pixel at once.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
constexpr std::uint32_t EVEN_BYTES = 0x00FF00FF;

/// Multiplies each channel by its factor / 255. The factors come as `0x00RR00BB` and `0x00AA00GG`.
Quad scaleQuad(Quad pixels, Quad redBlue, Quad alphaGreen) {
    const auto scale = [](Quad values, Quad factors) {
        // Adding 128 and folding the high byte back in divides by 255, rounded to nearest. The
        // largest product, 255 × 255 + 128 = 65153, still fits 16 bits, as does 65407 after the
        // fold. 255 × 128 gives 32768, then 32896, then 128.
        const Channels product =
            std::bit_cast<Channels>(values & EVEN_BYTES) * std::bit_cast<Channels>(factors) + 128;
        return std::bit_cast<Quad>((product + (product >> 8)) >> 8);
    };
    return scale(pixels, redBlue) | scale(pixels >> 8, alphaGreen) << 8;
}

Quad scaleQuad(Quad pixels, Quad factor) {
    return scaleQuad(pixels, factor | factor << 16, factor | factor << 16);
}

/// Replaces each pixel of `target` by what `combine` makes of it and of the pixel of `source`.
template <class Combine>
void combineRows(const Pixel* source, Pixel* target, int count, Combine combine) {
    // memcpy allows rows at any address, though a Quad wants 16-byte alignment. Both rows are read
    // before the write, so they may be the same row. For a single pixel the unused lanes are not
    // written back, so nothing past the row's end changes.
    const auto step = [&](int at, std::size_t pixels) {
        Quad from{};
        Quad to{};
        std::memcpy(&from, source + at, pixels * sizeof(Pixel));
        std::memcpy(&to, target + at, pixels * sizeof(Pixel));
        to = combine(from, to);
        std::memcpy(target + at, &to, pixels * sizeof(Pixel));
    };
    int at = 0;
    for (; at + 4 <= count; at += 4)
        step(at, 4);
    for (; at < count; ++at)
        step(at, 1);
}

// What lies beneath keeps 255 − alpha of the pixel above. The sum needs no clamp while no source
// channel exceeds its alpha; otherwise a carry would spill into the next channel.
void blendRow(const Pixel* source, Pixel* target, int count) {
    combineRows(source, target, count,
                [](Quad over, Quad under) { return over + scaleQuad(under, ~over >> 24); });
}

void fadeRow(Pixel* pixels, int count, std::uint32_t alpha) {
    combineRows(pixels, pixels, count, [alpha](Quad quad, Quad) { return scaleQuad(quad, Quad{} + alpha); });
}

void paintRow(Pixel* pixels, int count, const Paint& paint) {
    if (paint.color != ColorTransform{}) {
        // A channel can only be mixed towards a colour, never pushed past white, so nothing overflows.
        std::uint32_t kept[3];
        Pixel added = 0;
        for (int channel = 0; channel < 3; ++channel) {
            // The offset may use only what the multiplier leaves of 255: a multiplier of 0.5 and
            // an offset of 200 give kept 128 and added 127.
            kept[channel] = static_cast<std::uint32_t>(
                std::lround(std::clamp(paint.color.multiplier[channel], 0.0F, 1.0F) * 255));
            const auto offset =
                static_cast<std::uint32_t>(std::lround(std::max(paint.color.offset[channel], 0.0F)));
            added = added << 8 | std::min(offset, 255 - kept[channel]);
        }
        const Quad redBlue = Quad{} + (kept[0] << 16 | kept[2]);
        const Quad alphaGreen = Quad{} + (255 << 16 | kept[1]);
        // The added colour is scaled by the pixel's alpha to keep the result premultiplied, and
        // alpha's own factor is 255, so it stays. With kept 128 and added 127, white at alpha 128
        // becomes 64 + 64 = 128.
        combineRows(pixels, pixels, count, [=](Quad quad, Quad) {
            return scaleQuad(quad, redBlue, alphaGreen) + scaleQuad(Quad{} + added, quad >> 24);
        });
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
    // Gives each channel a 16-bit lane, so that one multiplication scales all four. The weights
    // add up to 256, so a lane reaches at most 255 × 256 = 65280 and cannot carry into its
    // neighbour.
    const auto spread = [](std::uint64_t pixel) { return (pixel | pixel << 24) & LANES; };
    const std::uint64_t mixed = ((spread(a) * (256 - weight) + spread(b) * weight) >> 8) & LANES;
    return static_cast<Pixel>(mixed | mixed >> 24);
}

/// The colour between four pixels, at a fixed-point position. Beyond its edges the bitmap is clear.
Pixel sample(const Bitmap& bitmap, std::int64_t u, std::int64_t v) {
    const auto x = static_cast<int>(u >> FRACTION_BITS);
    const auto y = static_cast<int>(v >> FRACTION_BITS);
    Pixel p[4];
    // Cast to unsigned, negative positions become huge, so one comparison checks both ends. The
    // last column and row fail too, as their next neighbour lies outside.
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
    // The top eight bits of the fraction are the weight: u = 0x18000 is position 1.5, so x = 1 and
    // across = 128.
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
    // The range is half-open, so both ends round up. Start −3.5, slope 0.5 and size 10 give limits
    // 5 and 27: steps 5 to 26 remain, and step 26, at 9.5, still takes half of the last pixel. A
    // negative slope swaps a and b.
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
    // Blocks count whole, so the answer can be false for an opaque part: columns 20 to 29 are
    // judged by block 1, which covers 16 to 31.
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
        // The new pixel is already scaled by alpha, so the old one keeps the other share. At alpha
        // 128 the shares are 128 and 127, and adding packed pixels cannot carry between channels.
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
    // Turns distances along the rectangle's own axes into screen pixels, so that the soft edge is
    // equally wide at any scale.
    const Point pixelsPerUnit{1 / std::hypot(inverse->a, inverse->c), 1 / std::hypot(inverse->b, inverse->d)};
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* row = at(area.x, y);
        for (int i = 0; i < area.width; ++i) {
            const Point p = inverse->map(Point{area.x + i + 0.5, y + 0.5});
            const double inside = std::min((rect.width / 2 - std::abs(p.x - centre.x)) * pixelsPerUnit.x,
                                           (rect.height / 2 - std::abs(p.y - centre.y)) * pixelsPerUnit.y);
            // Adding a half to the distance from the nearest edge makes a ramp one pixel wide: a
            // pixel centre exactly on the edge gets 0.5, or 127 of 255.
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
        // Joins neighbouring blocks of one kind into a run. From x = 10 in a solid stretch ending
        // at 48, `end` moves to 16, 32 and 48.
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
            // Recolouring leaves alpha alone, so a solid run that is not faded can replace the
            // target outright.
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
        // sample() puts the centre of pixel 0 at position 0, not 0.5.
        start = {start.x - 0.5, start.y - 0.5};
        double first = area.x;
        double last = area.right();
        keepInside(start.x, inverse.a, bitmap.width, first, last);
        keepInside(start.y, inverse.b, bitmap.height, first, last);
        if (first >= last)
            continue;

        const auto x = static_cast<int>(first);
        const int count = static_cast<int>(last) - x;
        // The rounded step times x equals adding it x times, so starting further right lands on
        // the same values.
        std::int64_t u = std::llround(start.x * FIXED_ONE) + stepU * x;
        std::int64_t v = std::llround(start.y * FIXED_ONE) + stepV * x;
        for (int i = 0; i < count; ++i, u += stepU, v += stepV)
            row_[i] = sample(bitmap, u, v);
        paintRow(row_.data(), count, paint);
        blendRow(row_.data(), at(x, y), count);
    }
}

// Masking and fading are multiplied into the layer's own pixels, so its contents are used up by
// this call. Only the mask's alpha counts, not its colours.
void Canvas::drawLayer(Canvas& layer, const Canvas* mask, std::uint32_t alpha) {
    const PixelRect& area = layer.frame_;
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* source = layer.at(area.x, y);
        if (mask)
            combineRows(mask->at(area.x, y), source, area.width,
                        [](Quad shape, Quad quad) { return scaleQuad(quad, shape >> 24); });
        if (alpha != 255)
            fadeRow(source, area.width, alpha);
        blendRow(source, at(area.x, y), area.width);
    }
}

} // namespace display
