/*
 * Plain value types for positions, sizes and upright rectangles. A rectangle stores its top left
 * corner and extent; intersection and union work on the edges and convert back through
 * `fromEdges`.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle. One without area is empty and adds nothing to a union.
template <class T>
struct BasicRect {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    static BasicRect fromEdges(T left, T top, T right, T bottom) {
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const BasicRect&) const = default;

    T right() const { return x + width; }
    T bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    double area() const { return empty() ? 0 : static_cast<double>(width) * height; }
    // Dividing by 2.0 keeps the half in integer rectangles: x 0 and width 5 give 2.5.
    Point centre() const { return {x + width / 2.0, y + height / 2.0}; }

    // The right and bottom edges are excluded, so a point on the border between two adjoining
    // rectangles belongs to one of them.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const BasicRect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }

    BasicRect grown(T margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    BasicRect intersection(const BasicRect& other) const {
        const auto common = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                      std::min(right(), other.right()), std::min(bottom(), other.bottom()));
        // Rectangles that lie apart give a negative extent: spans 0 to 10 and 20 to 30 yield left
        // 20, right 10, width -10. Such results become the zero rectangle, so they compare equal.
        return common.empty() ? BasicRect{} : common;
    }

    BasicRect united(const BasicRect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
};

using Rect = BasicRect<double>;
using PixelRect = BasicRect<int>;

} // namespace platform
