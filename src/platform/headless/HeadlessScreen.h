#pragma once

#include "platform/Screen.h"

namespace platform {

/// A screen that nobody looks at. Frames are drawn for it only while `watched` is set.
class HeadlessScreen final : public Screen {
public:
    explicit HeadlessScreen(Size size) : size_(size) {}

    Size pixelSize() const override { return size_; }
    bool wantsFrames() const override { return watched; }

    /// Copies only what is said to have changed, as a window does, so a change that goes unreported shows.
    void present(const Bitmap& frame, std::span<const PixelRect> changed) override;

    void resize(Size size);

    bool watched = false;
    Bitmap shown; ///< What a window would show.
    std::vector<PixelRect> lastChanged;
    int presentCount = 0;

private:
    Size size_;
};

} // namespace platform
