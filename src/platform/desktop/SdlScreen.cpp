#include "platform/desktop/SdlScreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

using Action = PointerInput::Action;

/// The share of the desktop that a new window takes at most; the rest is for its frame and for panels.
constexpr double DESKTOP_SHARE = 0.88;
constexpr int SMALLEST_SIDE = 160;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver() {
    if (isSet("SDL_VIDEODRIVER"))
        return;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
}

} // namespace

Size fitWindow(Size shape, Size desktop) {
    const double scale = DESKTOP_SHARE * std::min(static_cast<double>(desktop.width) / shape.width,
                                                  static_cast<double>(desktop.height) / shape.height);
    const auto side = [&](int length) { return std::max(static_cast<int>(std::lround(length * scale)), 1); };
    return {side(shape.width), side(shape.height)};
}

SdlScreen::Video::Video() {
    chooseVideoDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A drag that leaves the window is to end there, as one that leaves a phone's glass does.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // X11 takes pixels directly. Going through OpenGL gains nothing, and costs ten times as much if emulated.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlScreen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlScreen::SdlScreen(const std::string& title, Size shape, const Path& iconFile)
    : window_(nullptr, SDL_DestroyWindow) {
    SDL_Rect desktop{};
    const Size size =
        SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? fitWindow(shape, {desktop.w, desktop.h}) : shape;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

    if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    SDL_StopTextInput(); // Nothing is typed, so no input method should offer itself.
    SDL_ShowWindow(window_.get());
    if (!SDL_GetWindowSurface(window_.get()))
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    measure();
}

void SdlScreen::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        return;
    // The two differ in size between a resize and its event.
    const PixelRect common = frame.area().intersection({0, 0, surface->w, surface->h});
    std::vector<SDL_Rect> copied;
    for (const PixelRect& rect : changed) {
        const PixelRect part = rect.intersection(common);
        if (part.empty())
            continue;
        auto* target = static_cast<Uint8*>(surface->pixels) +
                       static_cast<std::ptrdiff_t>(part.y) * surface->pitch +
                       part.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_RGB888, frame.row(part.y) + part.x,
                          frame.width * sizeof(Pixel), surface->format->format, target, surface->pitch);
        copied.push_back({part.x, part.y, part.width, part.height});
    }
    if (!copied.empty())
        SDL_UpdateWindowSurfaceRects(window_.get(), copied.data(), static_cast<int>(copied.size()));
}

void SdlScreen::handle(const SDL_Event& event) {
    // SDL reports the first finger on a touch screen as a mouse, and the game wants no more than one.
    switch (event.type) {
    case SDL_MOUSEMOTION:
        emitPointer(Action::Move, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            emitPointer(Action::Press, event.button.x, event.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            emitPointer(Action::Release, event.button.x, event.button.y);
        if (event.button.which == SDL_TOUCH_MOUSEID)
            pointer.emit({Action::Leave, pointer_});
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    }
}

void SdlScreen::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        damaged_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusLost_ = false;
        [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        damaged_ |= std::exchange(minimised_, false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focusLost_ = true;
        [[fallthrough]]; // The release of a press in progress will go to another window.
    case SDL_WINDOWEVENT_LEAVE:
        pointer.emit({Action::Leave, pointer_});
        break;
    }
}

void SdlScreen::repair() {
    if (minimised_ || !std::exchange(damaged_, false))
        return;
    measure();
    exposed.emit();
}

void SdlScreen::emitPointer(Action action, int x, int y) {
    // On a dense screen one of the window's points is several pixels.
    Size points;
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    pointer_ = {(x + 0.5) * pixelSize_.width / points.width, (y + 0.5) * pixelSize_.height / points.height};
    pointer.emit({action, pointer_});
}

void SdlScreen::measure() {
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window_.get()))
        pixelSize_ = {surface->w, surface->h};
}

} // namespace platform
