#pragma once

#include "platform/Bitmap.h"
#include "platform/Signal.h"

#include <memory>
#include <span>
#include <vector>

namespace platform {

/// What a finger or the mouse did.
struct PointerInput {
    enum class Action {
        Press,
        Move,
        Release,
        Leave, ///< The pointer left the window, or a lifted finger is gone.
    };
    Action action = Action::Move;
    Point position;
};

/// Something of the device's own that lies above the display tree and takes its own touches, as a web view
/// does.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Where it lies, in stage units.
    virtual Rect area() const = 0;
    /// Its look at `scale` pixels a unit. Answer the same object for as long as the look is unchanged.
    virtual std::shared_ptr<const Bitmap> picture(double scale) = 0;
    /// A press inside its area, and what follows until the release; in stage units from its top left corner.
    virtual void pointer(const PointerInput& input) = 0;
};

/// The window or the device's display.
class Screen {
public:
    virtual ~Screen() = default;

    /// The size in pixels that `present` expects now.
    virtual Size pixelSize() const = 0;
    /// False while nobody looks, so that no time is spent on drawing.
    virtual bool wantsFrames() const = 0;
    /// Shows a finished frame, of which only `changed` differs from the one before.
    virtual void present(const Bitmap& frame, std::span<const PixelRect> changed) = 0;

    /// Positions are in the pixels of `pixelSize`.
    Signal<const PointerInput&> pointer;
    /// The window was uncovered or resized and needs the whole picture, whether or not frames are running.
    Signal<> exposed;

    /// From back to front. An overlay takes itself off the list before it is destroyed.
    std::vector<Overlay*> overlays;
};

} // namespace platform
