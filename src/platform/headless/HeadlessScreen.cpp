/*
 * Keeps a copy of the latest frame in memory, built up from the reported changes alone.
 */
#include "platform/headless/HeadlessScreen.h"

namespace platform {

void HeadlessScreen::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    if (shown.area() != frame.area())
        shown = Bitmap(frame.width, frame.height);
    for (const PixelRect& rect : changed) {
        // Clipping keeps a rectangle that reaches past the frame's edge from reading or writing
        // outside the bitmaps.
        const PixelRect part = rect.intersection(frame.area());
        for (int y = part.y; y < part.bottom(); ++y)
            std::copy_n(frame.row(y) + part.x, part.width, shown.row(y) + part.x);
    }
    lastChanged.assign(changed.begin(), changed.end());
    ++presentCount;
}

void HeadlessScreen::resize(Size size) {
    size_ = size;
    exposed.emit();
}

} // namespace platform
