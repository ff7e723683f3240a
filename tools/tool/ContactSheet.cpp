/*
 * Lays out collected pictures in a grid of equal cells and renders it as one bitmap. Adding a
 * picture keeps track of the largest width and height, which set the cell size for the whole
 * sheet. Drawing builds a temporary tree of clips, one group for each cell, and leaves the
 * collection as it was.
 */
#include "tool/ContactSheet.h"

#include "display/Shape.h"
#include "display/TextField.h"

#include <cmath>

namespace tool {

namespace {
constexpr double GAP = 6;
constexpr double CAPTION_HEIGHT = 20;
constexpr double SHEET_ASPECT = 1.6;
constexpr display::Color PAPER = 0x2B1A3A;
} // namespace

void ContactSheet::add(platform::Bitmap picture, std::string caption) {
    largest_ = {std::max(largest_.width, picture.width), std::max(largest_.height, picture.height)};
    cells_.emplace_back(std::move(picture), std::move(caption));
}

platform::Bitmap ContactSheet::draw(Studio& studio, int columns, display::Color background) const {
    const auto count = static_cast<int>(cells_.size());
    const display::Rect cell = display::toRect({0, 0, largest_.width, largest_.height});
    const display::Point pitch{cell.width + GAP, cell.height + CAPTION_HEIGHT + GAP};
    // Solves width / height = 1.6 for the columns. Ten pictures of 94 by 74 have a pitch of 100 by
    // 100, so the root of 16 gives 4 columns, and the line below rounds up to 3 rows.
    if (columns <= 0)
        columns = static_cast<int>(std::ceil(std::sqrt(count * SHEET_ASPECT * pitch.y / pitch.x)));
    // The inner maximum keeps the upper bound at 1 for an empty sheet, as clamp needs bounds in
    // order.
    columns = std::clamp(columns, 1, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    // Each pitch ends in a gap, so starting at -6 gives the left and top edges theirs.
    const display::Rect whole{-GAP, -GAP, columns * pitch.x + GAP, rows * pitch.y + GAP};

    const display::ClipPtr sheet = display::Clip::create();
    sheet->addChild(std::make_shared<display::Box>(whole, PAPER));
    for (int i = 0; i < count; ++i) {
        const display::TextStyle style{.box = {0, cell.height, cell.width, CAPTION_HEIGHT},
                                       .size = 14,
                                       .color = 0xFFFFFF,
                                       .align = display::Align::Middle,
                                       .fit = true};
        const auto caption = std::make_shared<display::TextField>(studio.platform.graphics(), style);
        caption->setText(cells_[i].second);
        const display::ClipPtr group = display::Clip::create();
        group->addChild(std::make_shared<display::Box>(cell, background));
        group->addChild(display::Picture::fromBitmap(cells_[i].first));
        group->addChild(caption);
        const int row = i / columns;
        group->setPosition(i % columns * pitch.x, row * pitch.y);
        sheet->addChild(group);
    }
    return studio.stage.snapshot(*sheet, whole);
}

} // namespace tool
