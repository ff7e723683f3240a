/*
 * Turns text, numbers and bitmaps into new values, keeping no state between calls. `split` is the
 * base of the replacing and of the text field readers, which trim first and then cut the pieces at
 * the first empty one. The two number formats share one digit grouper, and `formatZero` builds on
 * `numberText`.
 */
#include "toolkit/MyUtil.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace toolkit::MyUtil {

namespace {

/// Writes the n-th mark before the n-th group of digits from the right; later groups get none.
std::string groupDigits(std::int64_t n, std::size_t groupSize, std::span<const std::string_view> marks) {
    std::string text = std::to_string(n);
    std::size_t at = text.size();
    for (const std::string_view mark : marks) {
        // The minus sign is not a digit, so it is allowed for. −123456 has 7 characters and gets
        // its mark at 4; the loop then stops, where it would otherwise write "-,123,456".
        if (at <= groupSize + (n < 0 ? 1 : 0))
            break;
        at -= groupSize;
        // The insertion shifts only what lies to the right, so `at` still counts the characters
        // left to group.
        text.insert(at, mark);
    }
    return text;
}

/// The pieces up to the first empty one, after `offset` empty places.
std::vector<std::string> leadingPieces(std::vector<std::string> pieces, int offset) {
    pieces.erase(std::ranges::find(pieces, ""), pieces.end());
    // The empty places shift the indexes: "a", "b", "", "c" with an offset of 1 becomes "", "a",
    // "b". A negative offset adds none.
    pieces.insert(pieces.begin(), std::max(offset, 0), "");
    return pieces;
}

} // namespace

std::string trim(std::string_view str) {
    constexpr std::string_view BLANKS = " \r\n";
    const std::size_t first = str.find_first_not_of(BLANKS);
    // Text of blanks alone has no first character, and `substr` would throw on that position.
    if (first == std::string_view::npos)
        return {};
    return std::string(str.substr(first, str.find_last_not_of(BLANKS) + 1 - first));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time, so without the check the loop would never end.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when empty, so there is at least one piece, and "a,b," gives "a", "b"
    // and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string xReplace(std::string_view source, std::string_view find, std::string_view replacement) {
    // The text between matches is cut out first, so a replacement that contains the search text is
    // not replaced again. "aXbX" splits into "a", "b" and "", and "-" for "X" gives "a-b-".
    const auto pieces = split(source, find);
    std::string result = pieces.front();
    for (const std::string& piece : std::span(pieces).subspan(1))
        result.append(replacement).append(piece);
    return result;
}

std::string Han2Zen(std::string_view str) {
    std::string wide;
    // Going byte by byte is sound in UTF-8, because no byte of a longer character falls in the
    // ASCII range.
    for (const char c : str)
        wide += c >= '0' && c <= '9' ? platform::encodeUtf8(static_cast<char32_t>(U'０' + (c - '0')))
                                     : std::string(1, c);
    return wide;
}

std::string numberFormat(std::int64_t n) {
    // Six marks are enough for the 19 digits of the largest value.
    constexpr std::string_view COMMAS[] = {",", ",", ",", ",", ",", ","};
    return groupDigits(n, 3, COMMAS);
}

std::string numberFormatJP(std::int64_t n) {
    constexpr std::string_view UNITS[] = {"万", "億", "兆", "京", "垓"};
    constexpr std::int64_t ONE_KEI = 10'000'000'000'000'000;
    return groupDigits(n == ONE_KEI ? n - 1 : n, 4, UNITS);
}

std::string numberText(double n) {
    if (n == 0)
        return "0"; // Never "-0".
    char text[400]; // The longest double takes 327 characters without an exponent.
    // `to_chars` writes no terminator, so the end it returns bounds the string.
    return {text, std::to_chars(text, std::end(text), n, std::chars_format::fixed).ptr};
}

std::string formatZero(double n, int keta) {
    // The padding comes from a fixed row of zeros, so a very wide request gets no more than it holds.
    constexpr std::size_t MOST_ZEROS = 25;
    // The sign is set aside here and put back in front of the zeros, so −7 at three digits is
    // "-007".
    const std::string text = numberText(std::abs(n));
    const auto wanted = static_cast<std::size_t>(std::max(keta, 0));
    // Without a decimal point `find` returns the largest value, and the whole length is taken.
    const std::size_t digits = std::min(text.find('.'), text.size());
    const std::string sign = n < 0 ? "-" : "";
    // For three digits 12345.6 is cut to "345.6", while 7.5 is padded below to "007.5". The
    // fraction stays in both cases.
    if (digits >= wanted)
        return sign + text.substr(digits - wanted);
    return sign + std::string(std::min(wanted - digits, MOST_ZEROS), '0') + text;
}

std::array<std::string, 3> secToArray(std::int64_t seconds) {
    const auto padded = [](std::int64_t n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    seconds = std::max<std::int64_t>(seconds, 0);
    // The hours do not wrap at a day: 90061 seconds give "25", "01" and "01".
    return {padded(seconds / 3600), padded(seconds / 60 % 60), padded(seconds % 60)};
}

std::vector<std::string> textFieldToArray(const display::TextField& field, std::string_view kugiri, int pos) {
    auto pieces = split(trim(field.text()), kugiri);
    // For "a,,b" a `pos` of 0 keeps all three pieces, while 1 gives "" and "a".
    return pos == 0 ? pieces : leadingPieces(std::move(pieces), pos);
}

std::vector<std::vector<std::string>> textFieldToArrayArray(const display::TextField& field,
                                                            std::string_view kugiri, int pos1, int pos2) {
    std::vector<std::vector<std::string>> rows(std::max(pos1, 0));
    // Each line is trimmed again, which removes the CR that a CRLF ending leaves behind.
    for (const std::string& line : leadingPieces(split(trim(field.text()), "\n"), 0))
        rows.push_back(leadingPieces(split(trim(line), kugiri), pos2));
    return rows;
}

bool checkJP(const platform::DeviceInfo& device) {
    return device.language == "ja";
}

platform::Bitmap createReSizeBitmapData(const platform::Bitmap& bitmap, double scale) {
    // A negative scale becomes 0 and gives an empty bitmap, so the loops that divide by it do not
    // run.
    scale = std::max(scale, 0.0);
    platform::Bitmap scaled(static_cast<int>(bitmap.width * scale), static_cast<int>(bitmap.height * scale));
    // Each pixel copies the source pixel under its centre, without blending. At a scale of 0.5
    // columns 0 and 1 read source columns 1 and 3; the half pixel also keeps the index inside the
    // source.
    for (int y = 0; y < scaled.height; ++y)
        for (int x = 0; x < scaled.width; ++x)
            scaled.row(y)[x] =
                bitmap.at(static_cast<int>((x + 0.5) / scale), static_cast<int>((y + 0.5) / scale));
    return scaled;
}

platform::Bitmap movieClipToBitmapData(display::Stage& stage, const display::Node& node,
                                       const display::Rect& area, double scale) {
    platform::Bitmap bitmap = stage.snapshot(node, area, scale);
    for (platform::Pixel& pixel : bitmap.pixels)
        pixel = platform::blendPixel(pixel, platform::makePixel(0x000000));
    return bitmap;
}

} // namespace toolkit::MyUtil
