/*
 * Holds independent helpers for number text, grids, the stacking of children and the cutting of
 * pictures. Both grid turns rest on around2dArray, and mcSlicer takes a snapshot of a node and
 * leaves the cutting to bitmapSlicer. Only sortY changes an object that it is given, namely the
 * parent's child order.
 */
#include "toolkit/Utility.h"

#include "toolkit/MyUtil.h"

#include <algorithm>
#include <stdexcept>

namespace toolkit::Utility {

int getDigit(double num) {
    // Sign and fraction are removed first, so that only digits are counted: -1234.5 gives 4. NaN
    // fails the comparison and gives 0.
    return std::abs(num) >= 1 ? static_cast<int>(MyUtil::numberText(std::trunc(std::abs(num))).size()) : 0;
}

std::string numberFormat_precise(double val) {
    if (std::isnan(val))
        return "NaN";
    if (std::isinf(val))
        return val < 0 ? "-Infinity" : "Infinity";
    // The commas go into the number's own text, as no integer type holds the whole part of every double.
    constexpr std::size_t GROUP = 3;
    std::string text = MyUtil::numberText(val);
    const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
    // Works leftwards from the point: "1234567.5" gets commas at 4 and then at 1. Counting from
    // firstDigit keeps "-123" from becoming "-,123".
    for (std::size_t at = std::min(text.find('.'), text.size()); at > firstDigit + GROUP;)
        text.insert(at -= GROUP, ",");
    return text;
}

Grid around2dArray(const Grid& data) {
    Grid turned;
    for (std::size_t row = 0; row < data.size(); ++row) {
        // The result needs one row for each column of the longest row; new cells start as 0.
        turned.resize(std::max(turned.size(), data[row].size()), std::vector<int>(data.size()));
        for (std::size_t column = 0; column < data[row].size(); ++column)
            turned[column][data.size() - 1 - row] = data[row][column];
    }
    return turned;
}

Grid around2dArrayReverse(const Grid& data) {
    // A half turn followed by a quarter clockwise makes a quarter the other way: {1,2},{3,4}
    // becomes {4,3},{2,1} and then {2,4},{1,3}.
    Grid halfTurned;
    for (auto row = data.rbegin(); row != data.rend(); ++row)
        halfTurned.emplace_back(row->rbegin(), row->rend());
    return around2dArray(halfTurned);
}

void sortY(std::vector<display::NodePtr> objList, display::Clip& parent) {
    // Nodes with another parent have no place here to trade.
    std::erase_if(objList, [&](const auto& node) { return node->parent() != &parent; });
    std::vector<int> places;
    for (const auto& node : objList)
        places.push_back(parent.childIndex(*node));
    // The lowest place goes to the smallest y. Nodes of equal y keep their order in objList.
    std::ranges::sort(places);
    std::ranges::stable_sort(objList, {}, &display::Node::y);

    std::vector<display::NodePtr> order = parent.children();
    for (std::size_t i = 0; i < places.size(); ++i)
        order[places[i]] = objList[i];
    // Going up from the back, a moved child always comes from a later place, so the places already
    // settled stay as they are.
    for (int place = 0; place < std::ssize(order); ++place)
        if (parent.children()[place] != order[place])
            parent.addChildAt(order[place], place);
}

Tiles bitmapSlicer(const platform::Bitmap& bitmap, int x_num, int y_num) {
    if (x_num <= 0 || y_num <= 0)
        throw std::invalid_argument("A picture is cut into at least one piece each way, not " +
                                    std::to_string(x_num) + " by " + std::to_string(y_num));
    Tiles tiles;
    for (int row = 0; row < y_num; ++row) {
        for (int column = 0; column < x_num; ++column) {
            // The division drops the remainder: a width of 103 in 4 pieces gives tiles of 25, and
            // the last 3 columns of pixels are left out.
            platform::Bitmap tile(bitmap.width / x_num, bitmap.height / y_num);
            const int left = column * tile.width;
            const int top = row * tile.height;
            for (int y = 0; y < tile.height; ++y)
                std::copy_n(bitmap.row(top + y) + left, tile.width, tile.row(y));
            tiles.push_back(display::Picture::fromBitmap(std::move(tile)));
            tiles.back()->setPosition(left, top);
        }
    }
    return tiles;
}

Tiles mcSlicer(display::Stage& stage, const display::Node& node, int width, int height, int x_num, int y_num) {
    const display::Rect area{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return bitmapSlicer(stage.snapshot(node, area), x_num, y_num);
}

} // namespace toolkit::Utility
