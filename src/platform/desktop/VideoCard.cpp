/*
 * Shows a countdown card as a screen overlay and calls back when it is over. `play` adds the card
 * to the overlays and starts a chain of timers; each `tick` drops the cached picture, and the
 * redraw it asks for makes `picture` draw the new number.
 */
#include "platform/desktop/VideoCard.h"

#include "platform/desktop/Painter.h"

#include <cmath>

namespace platform {
namespace {

/// Reaches past the edges of the tallest and the widest display.
constexpr Rect AREA{-120, -200, 880, 1520};

constexpr Pixel PLUM = makePixel(0x2B1A3A);
constexpr Pixel PINK = makePixel(0xF0508F);
constexpr Pixel GOLD = makePixel(0xFFD35E);
constexpr Pixel WHITE = makePixel(0xFFFFFF);

} // namespace

// The screen's list holds a plain pointer to this card, which must not outlive it. Erasing a card
// that is not listed does nothing.
VideoCard::~VideoCard() {
    std::erase(platform_.screen().overlays, this);
}

void VideoCard::play(Callback ended) {
    // A callback still waiting in `ended_` marks the card as showing.
    if (ended_)
        throw VideoError(network_ + " is showing a video already");
    ended_ = std::move(ended);
    // One more than is shown, because the first tick comes at once: 5 becomes 4 at 0 ms, then 3,
    // 2, 1, and 0 after 4000 ms.
    secondsLeft_ = SECONDS + 1;
    platform_.screen().overlays.push_back(this);
    timer_ = platform_.loop().after(0, [this] { tick(); });
}

void VideoCard::tick() {
    picture_.reset();
    if (--secondsLeft_ == 0) {
        // The card leaves the list before the callback runs, and nothing of it is touched
        // afterwards.
        std::erase(platform_.screen().overlays, this);
        return ended_();
    }
    timer_ = platform_.loop().after(1000, [this] { tick(); });
    platform_.screen().exposed.emit();
}

Rect VideoCard::area() const {
    return AREA;
}

std::shared_ptr<const Bitmap> VideoCard::picture(double scale) {
    if (picture_ && scale == pictureScale_)
        return picture_;

    // At a scale of 0.5 the area of 880 by 1520 becomes a bitmap of 440 by 760.
    Bitmap card(static_cast<int>(std::lround(AREA.width * scale)),
                static_cast<int>(std::lround(AREA.height * scale)), PLUM);
    Graphics& graphics = platform_.graphics();
    Painter painter(graphics, card, scale);
    // Measured from the card's own corner, not from the display's, so the offsets of `AREA` play
    // no part.
    const Point centre{AREA.width / 2, AREA.height / 2};
    const auto line = [&](const std::string& text, double y, double size, Pixel color) {
        painter.text(text, {centre.x - Painter::textWidth(graphics, text, size) / 2, centre.y + y}, size,
                     color);
    };

    painter.outline({{centre.x - 280, centre.y - 230, 560, 460}, {36, 36, 36, 36}}, 6, PINK);
    line("動画広告の代わりの画面です", -130, 36, WHITE);
    line("本物の動画は流れません", -70, 26, WHITE);
    line(network_, 20, 30, PINK);
    // A picture asked for before the first tick would otherwise show 5.
    line("あと " + std::to_string(std::min(secondsLeft_, SECONDS)) + " 秒", 140, 56, GOLD);

    pictureScale_ = scale;
    return picture_ = std::make_shared<Bitmap>(std::move(card));
}

} // namespace platform
