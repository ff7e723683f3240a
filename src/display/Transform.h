#pragma once

#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>

namespace display {

using platform::PixelRect;
using platform::Point;
using platform::Rect;

/// 0xRRGGBB.
using Color = std::uint32_t;

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    static Matrix skewing(double degreesX, double degreesY);

    bool operator==(const Matrix&) const = default;

    /// The map that applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;
    /// Nothing for a map that flattens the plane.
    std::optional<Matrix> inverse() const;

    bool isUpright() const { return b == 0 && c == 0; }
    /// How much the more stretched axis grows.
    double largestScale() const;
};

/// The whole pixels that a rectangle touches.
PixelRect enclosingPixels(const Rect& rect);
/// A rectangle with each edge moved to the nearest pixel edge.
PixelRect nearestPixels(const Rect& rect);
Rect toRect(const PixelRect& pixels);

/// Recolours a drawing: red, green and blue each become channel × multiplier + offset. Multipliers
/// run from 0 to 1, and an offset fills at most the rest of 255.
struct ColorTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};

    /// From −1 (black) through 0 (unchanged) to 1 (white).
    static ColorTransform brightness(double lightness);
    /// Mixes in a colour by an amount from 0 to 1.
    static ColorTransform tint(Color color, double amount);

    bool operator==(const ColorTransform&) const = default;

    /// The transform that applies `inner` first.
    ColorTransform operator*(const ColorTransform& inner) const;
};

/// Where and how a node stands in its parent: everything that a timeline can animate.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double skew = 0;     ///< Degrees by which uprights lean to the right.
    double alpha = 1;
    ColorTransform color;
};

} // namespace display
