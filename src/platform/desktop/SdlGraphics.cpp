#include "platform/desktop/SdlGraphics.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Where Debian, Arch and Fedora keep Noto Sans CJK Bold. Its first face is the Japanese one.
constexpr const char* FONT_FILES[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/google-noto-sans-cjk-fonts/NotoSansCJK-Bold.ttc",
};

/// A large picture is cut into bands of about this many pixels, for the cores to share.
constexpr int BAND_PIXELS = 30'000;
constexpr int THINNEST_BAND = 32;
constexpr unsigned MAX_THREADS = 6;

SDL_RWops* openBytes(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

const Uint32* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) +
                                           std::ptrdiff_t{y} * surface.pitch);
}

/// Copies a surface whose pixels are 0xAABBGGRR into the bitmap's rows from `top` on.
void copyInto(Bitmap& bitmap, int top, const SDL_Surface& surface) {
    const auto convert = [](Uint32 abgr) {
        const Pixel argb = (abgr & 0xFF00FF00) | (abgr & 0xFF) << 16 | (abgr >> 16 & 0xFF);
        return abgr >> 24 == 255 ? argb : abgr >> 24 == 0 ? 0 : makePixel(argb, abgr >> 24);
    };
    for (int y = 0; y < std::min(surface.h, bitmap.height - top); ++y)
        std::transform(rowOf(surface, y), rowOf(surface, y) + std::min(surface.w, bitmap.width),
                       bitmap.row(top + y), convert);
}

/// Takes a surface over, and answers it in the format that `copyInto` reads; null for null.
Surface asAbgr(SDL_Surface* loaded) {
    Surface surface(loaded);
    if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888)
        surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0));
    return surface;
}

struct Band {
    const SvgJob* job;
    int top;
    int height;
};

/// The drawing without the elements that miss the band. The reader walks every row for every shape, so a busy
/// picture is done far sooner as thin bands of few shapes each.
std::string elementsIn(const Band& band) {
    constexpr double MARGIN = 2; // Pixels, for smoothed edges and for curves measured by samples.
    const SvgJob& job = *band.job;
    const double sin = std::sin(job.rotation * std::numbers::pi / 180) * job.scale;
    const double cos = std::cos(job.rotation * std::numbers::pi / 180) * job.scale;
    const Rect area =
        Rect{1.0 * job.window.x, 1.0 * job.window.y + band.top, 1.0 * job.window.width, 1.0 * band.height}
            .grown(MARGIN * (1 + job.scale));

    std::string kept;
    std::size_t at = 0;
    for (const auto& [begin, end, bounds] : job.extents) {
        const Point centre{job.mirrored ? -bounds.centre().x : bounds.centre().x, bounds.centre().y};
        const double width = std::abs(cos) * bounds.width + std::abs(sin) * bounds.height;
        const double height = std::abs(sin) * bounds.width + std::abs(cos) * bounds.height;
        const Rect painted{cos * centre.x - sin * centre.y - width / 2,
                           sin * centre.x + cos * centre.y - height / 2, width, height};
        if (begin >= at && painted.intersection(area).empty()) {
            kept += job.body.substr(at, begin - at);
            at = end;
        }
    }
    return kept.append(job.body.substr(at));
}

void rasteriseBand(const Band& band) {
    const SvgJob& job = *band.job;
    char head[200];
    SDL_snprintf(
        head, sizeof head,
        R"svg(<svg width="%d" height="%d"><g transform="translate(%d %d) rotate(%.4f) scale(%.8f %.8f)">)svg",
        job.window.width, band.height, -job.window.x, -job.window.y - band.top, job.rotation,
        job.mirrored ? -job.scale : job.scale, job.scale);
    const std::string document = head + elementsIn(band) + "</g></svg>";
    SDL_RWops* source = openBytes(document);
    const Surface surface = asAbgr(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (surface)
        copyInto(*job.result, band.top, *surface);
}

} // namespace

/// The game's one font, with the measures and pictures of the characters used so far.
class SdlGraphics::Font {
public:
    Font() {
        if (TTF_Init() != 0)
            throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
        for (const char* file : FONT_FILES)
            if (!font_)
                font_ = TTF_OpenFontIndex(file, MEASURING_SIZE, 0);
        if (!font_) {
            TTF_Quit();
            throw std::runtime_error("the font Noto Sans CJK Bold is missing: install fonts-noto-cjk");
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    ~Font() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) != 0; }

    double advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) {
            setSize(MEASURING_SIZE * SIZE_STEPS);
            int advance = 0;
            TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<double>(advance) / MEASURING_SIZE;
        }
        return entry->second;
    }

    std::shared_ptr<const Glyph> glyph(char32_t character, double pixelSize) {
        if (glyphBytes_ > GLYPH_BUDGET) {
            glyphs_.clear();
            glyphBytes_ = 0;
        }
        const auto steps = static_cast<int>(std::lround(std::clamp(pixelSize, 1.0, LARGEST_SIZE) * SIZE_STEPS));
        auto& glyph = glyphs_[{character, steps}];
        if (!glyph) {
            setSize(steps);
            glyph = std::make_shared<Glyph>(render(character));
            glyphBytes_ += glyph->coverage.size() + sizeof(Glyph);
        }
        return glyph;
    }

private:
    static constexpr int MEASURING_SIZE = 1000; ///< The font's own units, so that measures are exact.
    static constexpr int SIZE_STEPS = 4;        ///< Sizes go in quarters of a pixel.
    static constexpr double LARGEST_SIZE = 2000;
    static constexpr std::size_t GLYPH_BUDGET = 3U << 20;

    void setSize(int steps) {
        constexpr unsigned DPI = 72 / SIZE_STEPS;
        if (std::exchange(steps_, steps) != steps)
            TTF_SetFontSizeDPI(font_, steps, DPI, DPI);
    }

    Glyph render(char32_t character) const {
        const Surface surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
        Glyph glyph;
        if (!surface)
            return glyph;
        PixelRect& box = glyph.box;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (rowOf(*surface, y)[x] >> 24 != 0)
                    box = box.united({x, y, 1, 1});
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x)
                glyph.coverage.push_back(static_cast<std::uint8_t>(rowOf(*surface, y)[x] >> 24));

        int left = 0;
        TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, nullptr, nullptr);
        box.x += std::min(left, 0);
        box.y -= TTF_FontAscent(font_);
        return glyph;
    }

    TTF_Font* font_ = nullptr;
    int steps_ = 0;
    std::unordered_map<char32_t, double> advances_;
    std::map<std::pair<char32_t, int>, std::shared_ptr<const Glyph>> glyphs_;
    std::size_t glyphBytes_ = 0;
};

SdlGraphics::SdlGraphics() : font_(std::make_unique<Font>()) {
#ifdef __GLIBC__
    // Left alone, glibc learns to keep large blocks in the heap, where pictures that come and go leave holes of
    // tens of megabytes. This way their memory goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}

SdlGraphics::~SdlGraphics() = default;

void SdlGraphics::rasterise(std::span<const SvgJob> jobs) {
    std::vector<Band> bands;
    double pixels = 0;
    for (const SvgJob& job : jobs) {
        *job.result = Bitmap(job.window.width, job.window.height);
        pixels += job.window.area();
        const int height = std::max(BAND_PIXELS / std::max(job.window.width, 1), THINNEST_BAND);
        for (int top = 0; top < job.window.height; top += height)
            bands.push_back({&job, top, std::min(height, job.window.height - top)});
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = 0; (i = next++) < bands.size();)
            rasteriseBand(bands[i]);
    };
    const auto threads = std::min<std::size_t>({bands.size(), std::thread::hardware_concurrency(), MAX_THREADS,
                                                static_cast<std::size_t>(pixels / BAND_PIXELS) + 1});
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < threads)
        workers.emplace_back(work);
    work();
}

bool SdlGraphics::hasGlyph(char32_t character) {
    return font_->has(character);
}

namespace {

/// The font draws a tab as the box of a missing letter; a tab is a gap, as wide as a space.
char32_t drawnAs(char32_t character) {
    return character == U'\t' ? U' ' : character;
}

} // namespace

double SdlGraphics::advance(char32_t character) {
    return font_->advance(drawnAs(character));
}

std::shared_ptr<const Glyph> SdlGraphics::glyph(char32_t character, double pixelSize) {
    return font_->glyph(drawnAs(character), pixelSize);
}

std::string SdlGraphics::encodePng(const Bitmap& bitmap) {
    std::vector<Pixel> straight = bitmap.pixels;
    for (Pixel& pixel : straight) {
        const Pixel alpha = pixel >> 24;
        const auto channel = [&](int shift) {
            return std::min<Pixel>(((pixel >> shift) & 0xFF) * 255 / alpha, 255) << shift;
        };
        if (alpha != 0 && alpha != 255)
            pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
    // Room for a picture that does not compress at all.
    std::string bytes(straight.size() * 5 + 4096, '\0');
    SDL_RWops* target = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), target, 0) == 0;
    bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(target)) : 0);
    SDL_RWclose(target);
    return bytes;
}

std::optional<Bitmap> SdlGraphics::decodePicture(std::string_view bytes) {
    SDL_RWops* source = openBytes(bytes);
    if (!source)
        return std::nullopt;
    const Surface surface = asAbgr(IMG_isPNG(source) || IMG_isJPG(source) ? IMG_Load_RW(source, 0) : nullptr);
    SDL_RWclose(source);
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    copyInto(bitmap, 0, *surface);
    return bitmap;
}

} // namespace platform
