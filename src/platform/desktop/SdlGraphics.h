#pragma once

#include "platform/Graphics.h"

#include <memory>

namespace platform {

/// Pictures through SDL2_image and letters through SDL2_ttf. It needs no window, so the headless backend and
/// the tools draw with it too.
class SdlGraphics final : public Graphics {
public:
    /// Throws if the game's font is not installed.
    SdlGraphics();
    ~SdlGraphics() override;

    void rasterise(std::span<const SvgJob> jobs) override;
    bool hasGlyph(char32_t character) override;
    double advance(char32_t character) override;
    std::shared_ptr<const Glyph> glyph(char32_t character, double pixelSize) override;
    std::string encodePng(const Bitmap& bitmap) override;
    std::optional<Bitmap> decodePicture(std::string_view bytes) override;

private:
    class Font;
    std::unique_ptr<Font> font_;
};

} // namespace platform
