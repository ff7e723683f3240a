#pragma once

#include "display/Shape.h"
#include "display/Stage.h"
#include "platform/Random.h"

#include <cmath>
#include <ranges>
#include <string>
#include <vector>

/// Small routines for numbers, lists and pictures.
namespace toolkit::Utility {

using Grid = std::vector<std::vector<int>>;
using Tiles = std::vector<std::shared_ptr<display::Picture>>;

inline double _abs2pt(double val1, double val2) {
    return std::abs(val1 - val2);
}

inline double _absXY(display::Point first, display::Point second) {
    return std::hypot(first.x - second.x, first.y - second.y);
}

/// The number of digits before the point; 0 below 1.
int getDigit(double num);
/// 1234.5678 as "1,234.5678"; NaN as "NaN" and the infinities as "Infinity" and "-Infinity".
std::string numberFormat_precise(double val);

/// The grid turned a quarter clockwise, and a quarter the other way. What a short row lacks reads as 0.
Grid around2dArray(const Grid& data);
Grid around2dArrayReverse(const Grid& data);

/// The elements of any sequence, as a list of their own.
template <std::ranges::forward_range Sequence>
auto toArray(const Sequence& sequence) {
    return std::vector<std::ranges::range_value_t<Sequence>>(std::begin(sequence), std::end(sequence));
}

/// The elements in random order.
template <class T>
std::vector<T> shuffle(platform::Random& random, std::vector<T> data) {
    std::vector<T> shuffled;
    shuffled.reserve(data.size());
    while (!data.empty()) {
        const auto chosen = data.begin() + random.between(0, static_cast<int>(data.size()) - 1);
        shuffled.push_back(std::move(*chosen));
        data.erase(chosen);
    }
    return shuffled;
}

/// Restacks some children among their own places, in order of ascending y from the back.
void sortY(std::vector<display::NodePtr> objList, display::Clip& parent);

/// Cuts a picture into tiles, row by row, each placed where it was cut. Throws `std::invalid_argument` for a
/// piece count of 0 or less.
Tiles bitmapSlicer(const platform::Bitmap& bitmap, int x_num = 4, int y_num = 4);
Tiles mcSlicer(display::Stage& stage, const display::Node& node, int width, int height, int x_num = 4,
               int y_num = 4);

} // namespace toolkit::Utility
