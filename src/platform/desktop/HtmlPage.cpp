/*
 * Turns HTML text into a bitmap through litehtml, within fixed limits on text, tags, nesting and
 * pictures. The public class only forwards to Container, which litehtml calls back to measure
 * text, draw shapes and ask for resources. Parsing collects the addresses of style sheets and
 * pictures. The caller fetches these, hands them in with give() and calls read() again until
 * nothing new is wanted. Only then do layOut(), paint() and linkAt() apply, in that order, since
 * painting and hit tests use the document as it was last laid out.
 */
#include "platform/desktop/HtmlPage.h"

#include "platform/Url.h"
#include "platform/Utf8.h"
#include "platform/desktop/Painter.h"

#include <litehtml/litehtml.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace platform {
namespace {

// Pages come from outside, and litehtml works on the game's thread and by recursion. An advert needs a small
// part of each of these.
constexpr std::size_t MAX_TEXT_BYTES = 64 << 10; ///< Of the page and its style sheets together.
// Counted by the "<" characters, so closing tags and comments use up the allowance as well.
constexpr std::ptrdiff_t MAX_TAGS = 1000;
// Shared by the whole page, not granted to each cell.
constexpr long MAX_SPANNED_COLUMNS = 500;
constexpr std::size_t MAX_RESOURCES = 48;
constexpr std::size_t MAX_PICTURE_PIXELS = 8 << 20; ///< Of all pictures together.
constexpr int MAX_DEPTH = 96;
// Counts only the ancestors that shrink to their content, while MAX_DEPTH counts every level.
constexpr int MAX_REFLOW_DEPTH = 5;
constexpr int MAX_FONT_SIZE = 200;

constexpr int DEFAULT_FONT_SIZE = 16;
// Ascent and descent are multiples of the font size. Layout and drawing must share them, or text
// would leave the line box that was measured for it.
constexpr double ASCENT = 1.0;
constexpr double DESCENT = 0.3;

/// litehtml comes without the styles that HTML has by default.
constexpr char DEFAULT_STYLES[] = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, form, center, address, blockquote,
article, aside, figure, figcaption, footer, header, main, nav, section, br { display: block }
head, title, meta, link, style, script, template, iframe, input, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure { margin-top: 1em; margin-bottom: 1em }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
small, sub, sup { font-size: 0.83em }
center, th { text-align: center }
pre { white-space: pre }
hr { margin: 0.5em 0; border-top: 1px solid #888 }
a[href] { color: #00e; text-decoration: underline }
u { text-decoration: underline }
img, button { display: inline-block }
ul, ol, dd { padding-left: 40px }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; vertical-align: middle; padding: 1px }
)";

// Packs the channels as 0xRRGGBB, with alpha passed apart: red 255, green 128 and blue 0 give
// 0xFF8000.
Pixel pixelOf(const litehtml::web_color& color) {
    return makePixel(color.red << 16 | color.green << 8 | color.blue, color.alpha);
}

Rect rectOf(const litehtml::position& place) {
    return {1.0 * place.x, 1.0 * place.y, 1.0 * place.width, 1.0 * place.height};
}

// The radii go clockwise from the top left corner. Only the horizontal ones are used, so
// elliptical corners become circular.
Painter::Box boxOf(const litehtml::position& place, const litehtml::border_radiuses& radius) {
    return {rectOf(place),
            {1.0 * radius.top_left_x, 1.0 * radius.top_right_x, 1.0 * radius.bottom_right_x,
             1.0 * radius.bottom_left_x}};
}

/// How many pixels a PNG or JPEG file says it has, since a tiny file may claim any number. Nothing for other
/// files.
std::optional<std::uint64_t> declaredPixels(std::string_view file) {
    // Reads a big-endian number. Bytes beyond the end of the file are left out, so a read wholly
    // past it gives 0, which also ends the marker loop below.
    const auto number = [file](std::size_t at, std::size_t length) {
        std::uint64_t value = 0;
        for (const unsigned char byte : file.substr(std::min(at, file.size()), length))
            value = value << 8 | byte;
        return value;
    };
    // The 8 bytes of signature and 4 of chunk length put "IHDR" at 12, then width at 16 and height
    // at 20. Two 32-bit numbers cannot overflow the 64-bit product.
    if (file.starts_with("\x89PNG") && file.find("IHDR") == 12)
        return number(16, 4) * number(20, 4);
    if (!file.starts_with("\xFF\xD8"))
        return std::nullopt;
    constexpr std::uint64_t FIRST_SIZED_MARKER =
        0xFFC0; // Baseline, extended and progressive frames follow in turn.
    // Walks the JPEG segments, starting after the two-byte start marker. A segment's length counts
    // its own two bytes but not the marker: with a length of 16 at offset 2, the next marker is at
    // 2 + 2 + 16 = 20. Each step is at least 2, so the loop ends even on a length of zero.
    for (std::size_t at = 2; number(at, 1) == 0xFF; at += 2 + number(at + 2, 2))
        if (number(at, 2) - FIRST_SIZED_MARKER <= 2)
            return number(at + 5, 2) * number(at + 7, 2);
    return std::nullopt;
}

/// A box that shrinks to its content is laid out several times over, so nesting such boxes multiplies the work.
bool isTooTangled(litehtml::element& element, int depth = 0, int reflowDepth = 0) {
    const auto display = element.get_display();
    const auto position = element.get_element_position();
    // The whole condition adds at most one, so a floated table cell counts once. The count is
    // passed down by value: siblings do not add up, but a sixth such box inside five others is
    // refused.
    reflowDepth += display == litehtml::display_table_cell || display == litehtml::display_inline_block ||
                   element.get_float() != litehtml::float_none ||
                   position == litehtml::element_position_absolute ||
                   position == litehtml::element_position_fixed;
    // Tested before going down to the children, which also bounds the recursion of this function
    // itself.
    if (depth > MAX_DEPTH || reflowDepth > MAX_REFLOW_DEPTH)
        return true;
    for (std::size_t i = 0; i < element.get_children_count(); ++i)
        if (isTooTangled(*element.get_child(static_cast<int>(i)), depth + 1, reflowDepth))
            return true;
    return false;
}

} // namespace

/// What litehtml asks of the program around it.
class HtmlPage::Container final : public litehtml::document_container {
public:
    // The base address starts as the page's own and changes only if the page names another. It is
    // copied from the member url, which is declared first and so already set.
    Container(Graphics& graphics, std::string pageUrl, std::string html)
        : url(std::move(pageUrl)), graphics_(graphics), html_(std::move(html)), base_(url) {
        context_.load_master_stylesheet(DEFAULT_STYLES);
    }

    std::optional<std::vector<std::string>> read(Size view) {
        if (html_.size() > MAX_TEXT_BYTES || std::ranges::count(html_, '<') > MAX_TAGS)
            return std::nullopt;
        // Parsing is repeated only when a style sheet has arrived, because litehtml takes in the
        // sheets while it builds the document. Pictures need no new parse, as their sizes are
        // asked for through get_image_size().
        if (!document_ || stylesChanged_) {
            view_ = view;
            stylesChanged_ = false;
            // A new parse must get every sheet again and starts with the full allowance of
            // columns. Without these two resets, sheets already delivered would be missing from
            // the new document.
            imported_.clear();
            spannedColumns_ = 0;
            // Calls back into this object during the call: import_css() and load_image() fill
            // wanted_ here.
            document_ = litehtml::document::createFromUTF8(html_.c_str(), this, &context_);
        }
        if (!document_ || !document_->root() || isTooTangled(*document_->root()))
            return std::nullopt;
        // Hands over only what was added since the last successful read. Addresses asked for
        // before are remembered in resources_ and do not come up again, so the rounds of fetching
        // come to an end.
        return std::exchange(wanted_, {});
    }

    void give(const std::string& address, const std::string& bytes) {
        Resource& resource = resources_[address];
        if (resource.isStyleSheet) {
            // The size is added even if the sheet is then refused. After a page of 60 KiB, a sheet
            // of 5 KiB goes over the limit, and so does any sheet that follows, however small.
            if ((textBytes_ += bytes.size()) <= MAX_TEXT_BYTES) {
                resource.styles = bytes;
                // Makes the next read() parse again.
                stylesChanged_ = true;
            }
        } else if (const auto pixels = declaredPixels(bytes); pixels && *pixels <= picturePixelsLeft_) {
            // The declared size is checked before decoding, so that an oversized picture never
            // takes up memory. A picture that fails to decode stays empty but still uses up its
            // share: 4000 by 2000 leaves 388,608 of the 8,388,608 pixels.
            resource.picture = graphics_.decodePicture(bytes).value_or(Bitmap());
            picturePixelsLeft_ -= *pixels;
        }
    }

    int layOut(Size view) {
        // read() sets view_ without laying anything out, so comparing sizes is not enough for the
        // first call; hence the separate flag. Later calls with the same size cost almost nothing,
        // and HtmlView relies on that when it scrolls.
        if (!laidOut_ || view != view_) {
            view_ = view;
            laidOut_ = true;
            // Media queries may depend on the size of the view, so they are evaluated again before
            // the layout.
            document_->media_changed();
            document_->render(view.width);
        }
        return document_->height();
    }

    Bitmap paint(int scroll, double scale) {
        // The bitmap is in device pixels and the layout in CSS pixels: a view of 320 by 50 at
        // scale 1.5 gives 480 by 75. It starts out white, for pages that set no background.
        Bitmap picture(static_cast<int>(std::lround(view_.width * scale)),
                       static_cast<int>(std::lround(view_.height * scale)), makePixel(0xFFFFFF));
        Painter painter(graphics_, picture, scale);
        const litehtml::position window(0, 0, view_.width, view_.height);
        // The drawing callbacks reach the painter through this pointer, which is valid only until
        // draw() returns. The first clip is the whole view, so clips_.back() always has something
        // to answer.
        painter_ = &painter;
        clips_ = {rectOf(window)};
        document_->draw(0, 0, -scroll, &window);
        painter_ = nullptr;
        return picture;
    }

    std::string linkAt(int x, int y, int scroll) const {
        // The first pair is the point in the document, the second the point in the view, which
        // matters for elements with a fixed position. The hit is often a picture or text inside
        // the link, so the search climbs through the parents until it meets an "a" with an href.
        for (auto hit = document_->root()->get_element_by_point(x, y + scroll, x, y); hit; hit = hit->parent())
            if (const char* link = hit->get_attr("href"); link && hit->get_tagName() == std::string_view("a"))
                return link[0] == '#' ? std::string() : resolveUrl(base_, link);
        return {};
    }

    const std::string url;
    std::string title;

private:
    struct Resource {
        bool isStyleSheet = false;
        std::string styles;
        Bitmap picture;
    };
    struct Font {
        int size = 0;
        bool underlined = false;
    };

    // An empty base stands for the page's base address; style sheets pass their own.
    std::string resolve(const char* link, const char* base) const {
        return resolveUrl(base && *base ? base : base_, link ? link : "");
    }

    void want(const std::string& address, bool isStyleSheet) {
        // The entry is made as soon as the address is wanted, which is what keeps duplicates out
        // and lets give() know whether a sheet or a picture arrives. Past the limit, further
        // addresses are ignored and the page does without them.
        if (canFetch(address) && resources_.size() < MAX_RESOURCES &&
            resources_.try_emplace(address, Resource{isStyleSheet}).second)
            wanted_.push_back(address);
    }

    // Null for an address that was never accepted; an empty bitmap while the picture has not
    // arrived or was refused.
    const Bitmap* findPicture(const char* link, const char* base) const {
        const auto found = resources_.find(resolve(link, base));
        return found == resources_.end() ? nullptr : &found->second.picture;
    }

    // Text. The game has one typeface.

    litehtml::uint_ptr create_font(const char*, int size, int, litehtml::font_style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        // At size 16 the ascent is 16, the descent 5 (from 4.8) and the height 21.
        size = std::clamp(size, 1, MAX_FONT_SIZE);
        metrics->ascent = static_cast<int>(std::lround(size * ASCENT));
        metrics->descent = static_cast<int>(std::lround(size * DESCENT));
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        fonts_.push_back({size, (decoration & litehtml::font_decoration_underline) != 0});
        // The handle is the index plus one, which leaves 0 to mean no font. Fonts are not removed
        // before the page goes, so a handle never comes to mean another font.
        return fonts_.size();
    }

    Font font(litehtml::uint_ptr handle) const { return handle ? fonts_[handle - 1] : Font{DEFAULT_FONT_SIZE}; }
    void delete_font(litehtml::uint_ptr) override {}
    // The clamp keeps the multiplication in range. Multiplying first keeps precision: 12 points
    // are 48 / 3 = 16 pixels.
    int pt_to_px(int points) const override { return std::clamp(points, -9999, 9999) * 4 / 3; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}

    int text_width(const char* text, litehtml::uint_ptr handle) override {
        return static_cast<int>(std::lround(Painter::textWidth(graphics_, text, font(handle).size)));
    }

    /// Japanese has no spaces, so a line may end after any wide character.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        constexpr std::u32string_view SPACES = U" \t\r\n\f";
        constexpr std::u32string_view NEVER_FIRST = U"、。！？）」』ー〜…ゃゅょっャュョッ";
        constexpr char32_t FIRST_WIDE = 0x3000;
        std::u32string word;
        const auto endWord = [&] {
            if (!word.empty())
                onWord(encodeUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t character : decodeUtf8(text)) {
            if (SPACES.find(character) != SPACES.npos) {
                endWord();
                onSpace(encodeUtf8(character).c_str());
                continue;
            }
            // A narrow character right after a wide one also starts a new word, so a line may
            // break between Japanese and Latin text.
            const bool wide = character >= FIRST_WIDE || (!word.empty() && word.back() >= FIRST_WIDE);
            // Characters that must not begin a line stay attached to the word before them. "ab
            // 日本。" is reported as "ab", a space, "日" and "本。".
            if (wide && NEVER_FIRST.find(character) == NEVER_FIRST.npos)
                endWord();
            word += character;
        }
        endWord();
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& place) override {
        const auto [size, underlined] = font(handle);
        // The place gives the top of the line box, while the painter wants the baseline.
        const Point baseline{1.0 * place.x, place.y + size * ASCENT};
        painter_->text(text, baseline, size, pixelOf(color));
        if (underlined)
            painter_->fill(
                {{baseline.x, baseline.y + size / 8.0, 1.0 * place.width, std::max(size / 16.0, 1.0)}},
                pixelOf(color));
    }

    // Boxes.

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        // Half the width as radius turns a square marker into a disc, whatever type the list asks
        // for.
        const double radius = marker.pos.width / 2.0;
        painter_->fill({rectOf(marker.pos), {radius, radius, radius, radius}}, pixelOf(marker.color));
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        // The root's background fills the whole view, even where the page is shorter.
        const auto box =
            paint.is_root ? Painter::Box{clips_.front()} : boxOf(paint.clip_box, paint.border_radius);
        painter_->fill(box, pixelOf(paint.color));
        const Bitmap* picture =
            paint.image.empty() ? nullptr : findPicture(paint.image.c_str(), paint.baseurl.c_str());
        if (!picture)
            return;
        const bool both = paint.repeat == litehtml::background_repeat_repeat;
        painter_->picture(
            box, *picture,
            rectOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
            both || paint.repeat == litehtml::background_repeat_repeat_x,
            both || paint.repeat == litehtml::background_repeat_repeat_y);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override {
        // Counts "none" and "hidden" as no border, relying on both coming first in litehtml's
        // enum. Other styles are drawn as solid lines.
        const auto widthOf = [](const litehtml::border& side) {
            return side.width > 0 && side.style > litehtml::border_style_hidden ? 1.0 * side.width : 0.0;
        };
        const Rect area = rectOf(place);
        const std::pair<const litehtml::border&, Rect> sides[] = {
            {borders.top, {area.x, area.y, area.width, widthOf(borders.top)}},
            {borders.bottom,
             {area.x, area.bottom() - widthOf(borders.bottom), area.width, widthOf(borders.bottom)}},
            {borders.left, {area.x, area.y, widthOf(borders.left), area.height}},
            {borders.right,
             {area.right() - widthOf(borders.right), area.y, widthOf(borders.right), area.height}},
        };
        const double width = widthOf(borders.top);
        const Pixel color = pixelOf(borders.top.color);
        const bool allAlike = std::ranges::all_of(sides, [&](const auto& side) {
            return widthOf(side.first) == width && pixelOf(side.first.color) == color;
        });
        // Only a border alike on all sides can be drawn as one outline that follows rounded
        // corners. Otherwise each side is a straight band inside the box, and the corners are
        // square: a bottom border of 2 in a box from 10 to 50 covers 48 to 50.
        if (allAlike && width > 0)
            return painter_->outline(boxOf(place, borders.radius), width, color);
        for (const auto& [side, band] : sides)
            painter_->fill({band}, pixelOf(side.color));
    }

    void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool, bool) override {
        // Clips nest, so a new one can only narrow the current one. Rounded corners are not cut
        // out.
        clips_.push_back(rectOf(place).intersection(clips_.back()));
        painter_->clipTo(clips_.back());
    }

    void del_clip() override {
        // The first clip, the view itself, is never removed.
        if (clips_.size() > 1)
            clips_.pop_back();
        painter_->clipTo(clips_.back());
    }

    // What the page refers to.

    void load_image(const char* link, const char* base, bool) override {
        if (link && *link)
            want(resolve(link, base), false);
    }

    void get_image_size(const char* link, const char* base, litehtml::size& size) override {
        const Bitmap* picture = findPicture(link, base);
        size.width = picture ? picture->width : 0;
        size.height = picture ? picture->height : 0;
    }

    void import_css(litehtml::tstring& text, const litehtml::tstring& link, litehtml::tstring& base) override {
        // An @import without url() arrives with its quotes still on.
        const bool quoted = link.size() >= 2 && (link[0] == '"' || link[0] == '\'') && link.back() == link[0];
        // litehtml keeps this as the base of the sheet, so links inside the sheet are resolved
        // against the sheet's address and not the page's.
        base = resolve((quoted ? link.substr(1, link.size() - 2) : link).c_str(), base.c_str());
        want(base, true);
        // Each sheet is given once, or two that import each other would never end.
        if (const auto found = resources_.find(base);
            found != resources_.end() && imported_.insert(base).second)
            text = found->second.styles;
    }

    // Resolved against the page's own address, not the current base, so that parsing the page
    // again gives the same result.
    void set_base_url(const char* link) override { base_ = resolveUrl(url, link ? link : ""); }

    void set_caption(const char* caption) override {
        title = caption;
        litehtml::trim(title);
    }

    // The view.

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, view_.width, view_.height};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = view_.width;
        media.height = media.device_height = view_.height;
        media.color = 8;
        media.resolution = 96;
    }

    void get_language(litehtml::tstring& language, litehtml::tstring&) const override { language = "ja"; }
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}

    /// litehtml makes a cell for every column spanned, so a cell that spans too many is left out. For all other
    /// elements it uses its own.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override {
        const auto span = attributes.find("colspan");
        if (span == attributes.end())
            return nullptr;
        const long columns = std::strtol(span->second.c_str(), nullptr, 10);
        // Comparing with what is left avoids a sum that could overflow, since strtol answers
        // LONG_MAX for huge numbers. After a cell of 300 columns 200 are left, so one of 250 is
        // dropped. Text that is no number reads as 0 and is dropped too.
        if (columns < 1 || columns > MAX_SPANNED_COLUMNS - spannedColumns_)
            return std::make_shared<litehtml::element>(document);
        spannedColumns_ += columns;
        return nullptr;
    }

    Graphics& graphics_;
    std::string html_;
    std::string base_;
    Size view_;
    std::map<std::string, Resource> resources_;
    std::vector<std::string> wanted_;
    std::set<std::string> imported_;
    // Starts with the page itself, so html_ must be declared before this.
    std::size_t textBytes_ = html_.size();
    std::uint64_t picturePixelsLeft_ = MAX_PICTURE_PIXELS;
    long spannedColumns_ = 0;
    bool stylesChanged_ = false;
    bool laidOut_ = false;
    std::vector<Font> fonts_;
    Painter* painter_ = nullptr; ///< While painting.
    std::vector<Rect> clips_;
    litehtml::context context_;
    litehtml::document::ptr document_; ///< Last, since it calls back while it is destroyed.
};

HtmlPage::HtmlPage(Graphics& graphics, std::string url, std::string html)
    : container_(std::make_unique<Container>(graphics, std::move(url), std::move(html))) {}

// Defined here because the header only declares Container, and unique_ptr needs the complete type
// to delete it.
HtmlPage::~HtmlPage() = default;

const std::string& HtmlPage::url() const {
    return container_->url;
}

const std::string& HtmlPage::title() const {
    return container_->title;
}

std::optional<std::vector<std::string>> HtmlPage::read(Size view) {
    return container_->read(view);
}

void HtmlPage::give(const std::string& url, const std::string& bytes) {
    container_->give(url, bytes);
}

int HtmlPage::layOut(Size view) {
    return container_->layOut(view);
}

Bitmap HtmlPage::paint(int scroll, double scale) {
    return container_->paint(scroll, scale);
}

std::string HtmlPage::linkAt(Point point, int scroll) const {
    return container_->linkAt(static_cast<int>(point.x), static_cast<int>(point.y), scroll);
}

} // namespace platform
