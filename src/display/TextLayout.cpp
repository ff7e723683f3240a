/*
 * Cuts the text at line feeds and breaks each paragraph into measured lines. For each line,
 * `fitting` decides how many letters it takes and `addLine` places them. The running `height` is
 * the top of the next line, so lines must be added in order.
 */
#include "display/TextLayout.h"

#include "platform/Graphics.h"

#include <span>
#include <string_view>

namespace display {

namespace {

bool isWordCharacter(char32_t character) {
    return character > U' ' && character < 0x7F;
}

// "ab" holds together because both sides are printable ASCII, while "a b" may break on either side
// of the space.
bool canBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view OPENING = U"「『（【〈《(";
    return !cannotStartLine(after) && OPENING.find(before) == std::u32string_view::npos &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

} // namespace

bool cannotStartLine(char32_t character) {
    constexpr std::u32string_view CLOSING =
        U"、。，．」』）】〉》！？!?),.ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return CLOSING.find(character) != std::u32string_view::npos;
}

TextLayout::TextLayout(const Letters& letters, const TextStyle& style, platform::Graphics& graphics) {
    const auto advance = [&](const Letter& letter) { return graphics.advance(letter.character) * letter.size; };

    // How many of a paragraph's letters go on its next line: at least one, however narrow the box.
    const auto fitting = [&](std::span<const Letter> rest) {
        if (!style.wrap || style.box.width <= 0)
            return rest.size();
        std::size_t count = 0;
        // Spacing is added only after a letter has fitted, so two advances of 10 with spacing 2
        // fit a width of 22.
        for (double pen = 0; count < rest.size() && (pen += advance(rest[count])) <= style.box.width + 1e-6;
             ++count)
            pen += style.spacing;
        if (count == rest.size())
            return count;
        // Walks back from the first letter that did not fit: if four letters of "ab cd" fit, the
        // line takes three, space included.
        for (std::size_t place = count; place > 0; --place)
            if (canBreakBetween(rest[place - 1].character, rest[place].character))
                return place;
        // An unbreakable run is cut where it overflows. Returning 0 would keep the loop below from
        // ending.
        return std::max<std::size_t>(count, 1);
    };

    const auto addLine = [&](std::span<const Letter> content) {
        // Without letters the style's size gives a blank line its height.
        Line line{.letters = {content.begin(), content.end()},
                  .top = height,
                  .size = content.empty() ? style.size : 0};
        for (const Letter& letter : content) {
            line.offsets.push_back(line.offsets.empty() ? 0 : line.width + style.spacing);
            line.width = line.offsets.back() + advance(letter);
            line.size = std::max(line.size, letter.size);
        }
        width = std::max(width, line.width);
        height += line.size * style.leading;
        lines.push_back(std::move(line));
    };

    for (auto start = letters.begin(); !letters.empty();) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::character);
        std::span<const Letter> rest(start, end);
        // Runs once even for an empty paragraph, so "a\n" gives two lines.
        do {
            const std::size_t count = fitting(rest);
            addLine(rest.first(count));
            rest = rest.subspan(count);
        } while (!rest.empty());
        if (end == letters.end())
            break;
        start = end + 1;
    }
}

} // namespace display
