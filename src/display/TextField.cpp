/*
 * Holds styled letters and derives a layout and an image from them on demand. Plain text and HTML
 * are converted to letters with the current style, and HTML is written back against it. After
 * `invalidate` the layout and the image are rebuilt at the next request.
 */
#include "display/TextField.h"

#include "display/Html.h"
#include "display/TextImage.h"
#include "platform/Utf8.h"

#include <cmath>

namespace display {

TextField::TextField(platform::Graphics& graphics, TextStyle style)
    : graphics_(graphics), style_(std::move(style)) {}

// Takes over the graphics and the style, but not the letters.
std::shared_ptr<TextField> TextField::blankCopy() const {
    return std::make_shared<TextField>(graphics_, style_);
}

void TextField::invalidate() {
    layout_.reset();
    image_.reset();
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    style_.wrap = wrap;
    invalidate();
}

void TextField::setTextColor(Color color) {
    style_.color = color;
    Letters recoloured = letters_;
    for (Letter& letter : recoloured)
        letter.color = color;
    setLetters(std::move(recoloured));
}

void TextField::setLetters(Letters letters) {
    // Equal letters keep the layout and the image, so setting the same text again costs no new
    // layout.
    if (letters == letters_)
        return;
    letters_ = std::move(letters);
    invalidate();
}

std::string TextField::text() const {
    std::string text;
    for (const Letter& letter : letters_)
        text += platform::encodeUtf8(letter.character);
    return text;
}

void TextField::setText(std::string_view text) {
    setLetters(plainLetters(text, style_));
}

std::string TextField::htmlText() const {
    return writeHtml(letters_, style_);
}

void TextField::setHtmlText(std::string_view html) {
    setLetters(parseHtml(html, style_));
}

const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_.emplace(letters_, style_, graphics_);
    return *layout_;
}

Rect TextField::box() const {
    Rect box = style_.box;
    const bool unboxed = box.empty();
    if (unboxed || (style_.autoSize && !style_.wrap)) {
        // Has to come before the width is replaced, as it shares out the gap: in a box 100 wide,
        // text of 60 moves by 20 for an alignment value of 1 and by 40 for 2.
        box.x += (box.width - textWidth()) * static_cast<int>(style_.align) / 2;
        box.width = textWidth();
    }
    if (unboxed || style_.autoSize) {
        box.y += (box.height - textHeight()) * static_cast<int>(style_.verticalAlign) / 2;
        box.height = textHeight();
    }
    return box;
}

bool TextField::overflows() const {
    constexpr double TOLERANCE = 0.01;
    const Rect room = box();
    return textWidth() > room.width + TOLERANCE || textHeight() > room.height + TOLERANCE;
}

void TextField::setWidth(double width) {
    // The width is meant as scaled, so 100 at a scale of 2 stores 50. A scale of 0 can't be
    // divided by, and a negative one must not give a negative width.
    style_.box.width = scaleX() == 0 ? width : width / std::abs(scaleX());
    invalidate();
}

void TextField::setHeight(double height) {
    style_.box.height = scaleY() == 0 ? height : height / std::abs(scaleY());
    invalidate();
}

const std::shared_ptr<const Image>& TextField::image() const {
    // Without any text width no image is made, and the result is null.
    if (!image_ && textWidth() > 0)
        image_ = std::make_shared<TextImage>(layout(), style_, box(), graphics_);
    return image_;
}

} // namespace display
