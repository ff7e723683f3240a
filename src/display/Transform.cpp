/*
 * Does the arithmetic for placing and recolouring nodes: affine maps, rectangles rounded to whole
 * pixels, and colour transforms. Maps and colour transforms are both combined with `*`, where the
 * right-hand one applies first. Both pixel roundings go through `toPixel`, which bounds their
 * edges.
 */
#include "display/Transform.h"

#include <cmath>
#include <numbers>

namespace display {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// Keeps coordinates far outside any screen within what an int can add and subtract.
int toPixel(double coordinate) {
    constexpr double LIMIT = 1 << 24;
    // NaN is caught first because clamping would let it through, and converting it to int is
    // undefined.
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -LIMIT, LIMIT));
}

} // namespace

Matrix Matrix::rotation(double degrees) {
    const double sin = std::sin(radians(degrees));
    const double cos = std::cos(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

// The X angle goes into `c`, moving x in proportion to y: at 45 degrees (0, 10) lands on (10, 10).
Matrix Matrix::skewing(double degreesX, double degreesY) {
    return {1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1, 0, 0};
}

// The inner shift passes through the outer map: scaling by 2 after a shift of 5 gives `tx` = 10,
// the other order 5.
Matrix Matrix::operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// An affine map keeps the centre in the centre, so only the extents need working out. A quarter
// turn makes a 4 × 2 rectangle 2 × 4.
Rect Matrix::map(const Rect& rect) const {
    const Point centre = map(rect.centre());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // The determinant is the factor by which areas grow, so a scale of 0.00001 on both axes also
    // counts as flat.
    if (std::abs(determinant) < 1e-9)
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

// Compares the lengths to which the unit steps along x and y are mapped.
double Matrix::largestScale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

PixelRect enclosingPixels(const Rect& rect) {
    return PixelRect::fromEdges(toPixel(std::floor(rect.x)), toPixel(std::floor(rect.y)),
                                toPixel(std::ceil(rect.right())), toPixel(std::ceil(rect.bottom())));
}

PixelRect nearestPixels(const Rect& rect) {
    // Halves go up even below zero (2.5 to 3, −2.5 to −2), so rounding does not depend on the side
    // of the origin. Rectangles that share an edge still share it afterwards.
    const auto nearest = [](double coordinate) { return toPixel(std::floor(coordinate + 0.5)); };
    return PixelRect::fromEdges(nearest(rect.x), nearest(rect.y), nearest(rect.right()),
                                nearest(rect.bottom()));
}

Rect toRect(const PixelRect& pixels) {
    return {static_cast<double>(pixels.x), static_cast<double>(pixels.y), static_cast<double>(pixels.width),
            static_cast<double>(pixels.height)};
}

ColorTransform ColorTransform::brightness(double lightness) {
    return tint(lightness < 0 ? 0x000000 : 0xFFFFFF, std::abs(lightness));
}

// The amount is not clamped here. Half of 0xFF8000 gives multipliers of 0.5 and offsets of 127.5,
// 64 and 0.
ColorTransform ColorTransform::tint(Color color, double amount) {
    ColorTransform result;
    for (int channel = 0; channel < 3; ++channel) {
        result.multiplier[channel] = static_cast<float>(1 - amount);
        result.offset[channel] = static_cast<float>(((color >> (16 - 8 * channel)) & 0xFF) * amount);
    }
    return result;
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    ColorTransform result;
    for (int channel = 0; channel < 3; ++channel) {
        result.multiplier[channel] = multiplier[channel] * inner.multiplier[channel];
        // The outer multiplier also scales the inner offset: half white, then half black, leaves
        // 63.75, the other order 127.5.
        result.offset[channel] = multiplier[channel] * inner.offset[channel] + offset[channel];
    }
    return result;
}

} // namespace display
