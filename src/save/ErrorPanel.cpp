/*
 * Shows an error message on a film-strip background, with a button if a label is given. `show`
 * rebuilds the contents of `mc_` from nothing: background, text, then button, since later children
 * lie on top and the button's place depends on the measured text. It then centres the panel, adds
 * it to the root and connects `play_loop`, which keeps it in front from frame to frame.
 */
#include "save/ErrorPanel.h"

#include "display/Shape.h"
#include "display/TextField.h"

namespace save {
namespace {

using display::Box;
using display::Color;
using display::Rect;

constexpr Color PAPER = 0xFAFAD2;
constexpr Color BUTTON = 0x66CCFF;
constexpr Color INK = 0x3B2337;
constexpr Color PLUM = 0x2B1A3A;
constexpr Color PINK = 0xF0508F;
constexpr Color GOLD = 0xFFD35E;

constexpr double MARGIN = 40;
constexpr double MESSAGE_WIDTH = 560;
constexpr double BUTTON_X = 100;
constexpr double PADDING = 20; ///< What a field is larger than its text.
constexpr double FONT_SIZE = 21;
constexpr double LEADING = 1.35;
// Taking each character to be as wide as the font size, 28 of them need 588, more than
// `MESSAGE_WIDTH`; less 1.6 each, they need 543.2.
constexpr double SPACING = -1.6; ///< Set tight, so that the usual line of 28 characters fits.

constexpr double STRIP_HEIGHT = 26;
constexpr double STRIP_EDGE = 6;
constexpr double HOLE_SPACING = 40;
constexpr platform::Size HOLE{16, 10};

void addBox(display::Clip& clip, const Rect& area, Color color) {
    clip.addChild(std::make_shared<Box>(area, color));
}

} // namespace

ErrorPanel::ErrorPanel(platform::Platform& platform, display::Clip& root, const toolkit::Settings& settings)
    : platform_(platform), settings_(settings), root_(root.shared()) {}

// The root holds the panel as a child, so it has to be taken out here or it would stay on display.
ErrorPanel::~ErrorPanel() {
    mc_->removeFromParent();
}

void ErrorPanel::show(const std::string& message, const std::string& buttonLabel, platform::Callback action) {
    // The last message's click handler and children go first, so a second `show` replaces the
    // panel's contents instead of adding to them.
    click_.reset();
    mc_->removeChildren();
    addBackground();

    const auto text = std::make_shared<display::TextField>(platform_.graphics(),
                                                           display::TextStyle{.box = {0, 0, MESSAGE_WIDTH, 1},
                                                                              .size = FONT_SIZE,
                                                                              .color = INK,
                                                                              .leading = LEADING,
                                                                              .spacing = SPACING,
                                                                              .wrap = true});
    text->setName("message");
    text->setPosition(MARGIN, MARGIN);
    text->setHtmlText(message);
    // The field starts with a height of 1, as the wrapped height is known only once the text is
    // set. It must be final before the button is placed below it.
    text->setHeight(text->textHeight() + PADDING);
    mc_->addChild(text);
    // Without a label there is no button, and `action` is never called.
    if (!buttonLabel.empty())
        addButton(buttonLabel, text->y() + text->height(), std::move(action));

    // Centres the display area on the stage: a stage 800 wide and a display 640 wide give x = 80.
    mc_->setPosition((settings_.stageWidth - settings_.displayWidth) / 2.0,
                     (settings_.stageHeight - settings_.displaynHeight) / 2.0);
    root_->addChild(mc_);
    frame_ = platform_.loop().frame.connect([this] { play_loop(); });
}

/// Paper between two strips of film.
void ErrorPanel::addBackground() {
    const double width = settings_.displayWidth;
    const double height = settings_.displaynHeight;
    addBox(*mc_, {0, 0, width, height}, PAPER);
    addBox(*mc_, {0, STRIP_HEIGHT, width, STRIP_EDGE}, PINK);
    addBox(*mc_, {0, height - STRIP_HEIGHT - STRIP_EDGE, width, STRIP_EDGE}, PINK);
    for (const double y : {0.0, height - STRIP_HEIGHT}) {
        addBox(*mc_, {0, y, width, STRIP_HEIGHT}, PLUM);
        // Each hole sits in the middle of a 40-wide cell, so x runs 12, 52, 92 and so on. At a
        // width of 640 the last is at 612, since 652 would not fit.
        for (double x = (HOLE_SPACING - HOLE.width) / 2; x + HOLE.width < width; x += HOLE_SPACING)
            addBox(*mc_, {x, y + (STRIP_HEIGHT - HOLE.height) / 2, 1.0 * HOLE.width, 1.0 * HOLE.height}, GOLD);
    }
}

void ErrorPanel::addButton(const std::string& label, double y, platform::Callback action) {
    constexpr double OUTLINE = 4;
    constexpr double SHADOW = 5;
    const auto text = std::make_shared<display::TextField>(
        platform_.graphics(), display::TextStyle{.size = FONT_SIZE, .color = PLUM, .leading = LEADING});
    text->setHtmlText(label);
    text->setPosition(PADDING / 2, PADDING / 2);
    // Measured after the label is set. The text starts at half the padding, which leaves 10 free
    // on each side.
    const Rect face{0, 0, text->textWidth() + PADDING, text->textHeight() + PADDING};

    const display::ClipPtr button = display::Clip::create("errBtn");
    // Lies behind the face and shows 4 around it, plus 5 more below as a shadow. A face of 100 by
    // 40 gets a box of 108 by 53.
    addBox(*button, {-OUTLINE, -OUTLINE, face.width + 2 * OUTLINE, face.height + 2 * OUTLINE + SHADOW}, INK);
    addBox(*button, face, BUTTON);
    button->addChild(text);
    button->setPosition(BUTTON_X, y);
    button->setTouchChildren(false);
    // The handler owns the action, which is why it is moved all the way from `show` to here.
    click_ = button->onPointer(display::PointerPhase::Click,
                               [action = std::move(action)](const auto&) { platform::callCopy(action); });
    mc_->addChild(button);
}

void ErrorPanel::play_loop() {
    // Adding the panel again moves it to the end of the child list, in front of whatever was added
    // since. While `chudanFlg` is set, the order is left alone.
    if (!settings_.chudanFlg && root_->childIndex(*mc_) != root_->childCount() - 1)
        root_->addChild(mc_);
}

} // namespace save
