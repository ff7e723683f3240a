#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// 0xAARRGGBB, with the colour already multiplied by alpha.
using Pixel = std::uint32_t;

/// A picture in memory, row after row without padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    bool operator==(const Bitmap&) const = default;

    PixelRect area() const { return {0, 0, width, height}; }
    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Pixel at(int x, int y) const { return row(y)[x]; }
};

/// Multiplies all four channels by `factor` / 255.
constexpr Pixel scalePixel(Pixel pixel, std::uint32_t factor) {
    const std::uint32_t redBlue = (pixel & 0x00FF00FF) * factor + 0x00800080;
    const std::uint32_t alphaGreen = ((pixel >> 8) & 0x00FF00FF) * factor + 0x00800080;
    return (((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF) |
           ((alphaGreen + ((alphaGreen >> 8) & 0x00FF00FF)) & 0xFF00FF00);
}

/// The pixel of colour 0xRRGGBB at an opacity from 0 to 255.
constexpr Pixel makePixel(std::uint32_t rgb, std::uint32_t alpha = 255) {
    return scalePixel(rgb | 0xFF000000, alpha);
}

/// `source` laid over `backdrop`.
constexpr Pixel blendPixel(Pixel source, Pixel backdrop) {
    return source + scalePixel(backdrop, 255 - (source >> 24));
}

} // namespace platform
