/*
 * Cuts text into words and converts between text and numbers or colours. The parse functions
 * answer with nothing on bad input, and the require functions wrap them and throw an Error that
 * quotes the text. Parsing rests on parseWhole, which accepts a value only if it uses up the whole
 * text.
 */
#include "display/Words.h"

#include "display/Error.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace display {

namespace {

template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // from_chars stops without an error at the first character that does not fit, so 12px read as
    // an integer gives 12; comparing the end pointer turns that into nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        const std::string_view piece = text.substr(0, end);
        if (const std::size_t first = piece.find_first_not_of(BLANKS); first != std::string_view::npos)
            words.push_back(piece.substr(first, piece.find_last_not_of(BLANKS) - first + 1));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads inf and nan, which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        return std::nullopt;
    const auto digits = parseWhole<Color>(text.substr(1), 16);
    if (!digits || text.size() == 7)
        return digits;
    // The three digits are spread to one per byte, and 0x11 doubles each: 1AF becomes 0x010A0F,
    // then 0x11AAFF.
    return ((*digits & 0xF00) << 8 | (*digits & 0x0F0) << 4 | (*digits & 0x00F)) * 0x11;
}

double requireNumber(std::string_view text) {
    if (const auto number = parseNumber(text))
        return *number;
    throw Error(inQuotes(text) + " is not a number");
}

Color requireColor(std::string_view text) {
    if (const auto color = parseColor(text))
        return *color;
    throw Error(inQuotes(text) + " is not a colour (#rgb or #rrggbb)");
}

std::string formatNumber(double number) {
    // Fixed notation writes out the zeros of very small and very large doubles, over 300
    // characters at the extremes.
    char buffer[400];
    return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
}

std::string formatColor(Color color) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", color & 0xFFFFFF);
    return buffer;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace display
