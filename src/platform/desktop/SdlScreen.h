#pragma once

#include "platform/Files.h"
#include "platform/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// The largest size of the given shape that leaves some room around a window on a desktop.
Size fitWindow(Size shape, Size desktop);

/// The game's window. Frames arrive finished, so it needs no graphics card: it copies what changed.
class SdlScreen final : public Screen {
public:
    /// Opens a window of the given shape. Throws if there is no display.
    SdlScreen(const std::string& title, Size shape, const Path& iconFile);

    Size pixelSize() const override { return pixelSize_; }
    bool wantsFrames() const override { return !minimised_; }
    void present(const Bitmap& frame, std::span<const PixelRect> changed) override;

    void handle(const SDL_Event& event);
    /// Asks for the whole picture if the events since the last call damaged it. Dragging a window's edge sends
    /// many sizes in a row, and only the last is worth drawing.
    void repair();
    /// False from losing the focus or being minimised until coming back. A window that never had focus is
    /// active.
    bool active() const { return !minimised_ && !focusLost_; }

private:
    /// SDL's video subsystem, for as long as the window lives.
    struct Video {
        Video();
        ~Video();
    };

    void handleWindowEvent(int kind);
    void emitPointer(PointerInput::Action action, int x, int y);
    void measure();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Size pixelSize_;
    Point pointer_;
    bool damaged_ = true;
    bool minimised_ = false;
    bool focusLost_ = false;
};

} // namespace platform
