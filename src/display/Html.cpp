/*
 * Converts between simple HTML and `Letters`, where each letter carries its own colour and size.
 * `parseHtml` eats the text from the front as tags, entities or plain runs and keeps nested fonts
 * on a stack, while `writeHtml` writes one paragraph for each line. Tags other than `br`, `p` and
 * `font` are dropped, but unknown entities and a `<` that is never closed stay as text.
 */
#include "display/Html.h"

#include "display/Words.h"
#include "platform/Utf8.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace display {

namespace {

constexpr double MAX_FONT_SIZE = 400;
// The `;` may stand at most this far from the `&`, which leaves nine characters for the name.
constexpr std::size_t LONGEST_ENTITY = 10;

constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0},
};

std::optional<char32_t> entityCharacter(std::string_view name) {
    for (const auto& [known, character] : ENTITIES)
        if (known == name)
            return character;
    if (!name.starts_with('#'))
        return std::nullopt;
    // `#65` and `#x41` both give `A`. Zero or a number too big for 32 bits gives nothing, and
    // `parseHtml` then keeps the text as written.
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto result = std::from_chars(name.data(), name.data() + name.size(), code, hex ? 16 : 10);
    return result.ec == std::errc() && code > 0 ? std::optional<char32_t>(code) : std::nullopt;
}

// A return becomes a newline and swallows a newline right after it, so a Windows line end gives
// one letter. This works only within a single call.
void append(Letters& letters, std::string_view text, Letter format) {
    bool afterReturn = false;
    for (const char32_t character : platform::decodeUtf8(text)) {
        format.character = character == U'\r' ? U'\n' : character;
        if (!(afterReturn && character == U'\n'))
            letters.push_back(format);
        afterReturn = character == U'\r';
    }
}

/// The words of a tag in lower case: its name, then names and values in turn.
std::vector<std::string> tagWords(std::string_view tag) {
    std::vector<std::string> words;
    for (const std::string_view word : splitWords(tag, " =\"'")) {
        std::string& lower = words.emplace_back(word);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return words;
}

Letter applyFont(Letter format, const std::vector<std::string>& words) {
    // Steps by one word, not by pairs, so that a value of several words, such as a font's face,
    // does not hide the size after it.
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i] == "color")
            format.color = parseColor(words[i + 1]).value_or(format.color);
        else if (words[i] == "size")
            format.size = std::clamp(parseNumber(words[i + 1]).value_or(format.size), 1.0, MAX_FONT_SIZE);
    }
    return format;
}

std::string fontTag(const Letter& format) {
    return "<FONT SIZE=\"" + formatNumber(format.size) + "\" COLOR=\"" + formatColor(format.color) + "\">";
}

} // namespace

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto* entity =
            std::ranges::find(ENTITIES, char32_t(c), [](const auto& entry) { return entry.second; });
        if (entity == std::end(ENTITIES))
            escaped += c;
        else
            escaped.append("&").append(entity->first).append(";");
    }
    return escaped;
}

Letters plainLetters(std::string_view text, const TextStyle& style) {
    Letters letters;
    append(letters, text, {0, style.color, style.size});
    return letters;
}

Letters parseHtml(std::string_view html, const TextStyle& style) {
    Letters letters;
    std::vector<Letter> formats{{0, style.color, style.size}};
    bool paragraphEnded = false;
    // The end of a paragraph breaks the line only if something follows it.
    const auto write = [&](std::string_view text) {
        if (std::exchange(paragraphEnded, false))
            append(letters, "\n", formats.back());
        append(letters, text, formats.back());
    };

    while (!html.empty()) {
        std::size_t length = html.find(html.front() == '<' ? '>' : ';');
        const std::string_view inner = html.substr(1, length - 1);
        // `length` is the place of the closing mark until `++` turns it into the length including
        // that mark. If there was no `>`, it wraps to 0 and the last branch sets it anew.
        if (html.front() == '<' && length++ != std::string_view::npos) {
            const auto words = tagWords(inner);
            const std::string name = words.empty() ? "" : words.front();
            // For `p`, the call with no text lets out the break that an earlier `/p` left pending:
            // `<p>a</p><p>b</p>` gives a, a newline and b.
            if (name == "br" || name == "br/")
                write("\n");
            else if (name == "p")
                write("");
            else if (name == "/p")
                paragraphEnded = true;
            else if (name == "font")
                formats.push_back(applyFont(formats.back(), words));
            else if (name == "/font" && formats.size() > 1)
                formats.pop_back();
        } else if (html.front() == '&' && length++ <= LONGEST_ENTITY && entityCharacter(inner)) {
            write(platform::encodeUtf8(*entityCharacter(inner)));
        } else {
            // Searching from 1 takes a mark that opened nothing as text, so the loop always moves
            // on.
            length = std::min(html.find_first_of("<&", 1), html.size());
            write(html.substr(0, length));
        }
        html.remove_prefix(length);
    }
    return letters;
}

std::string writeHtml(const Letters& letters, const TextStyle& style) {
    // Indexed by the value of `style.align`, so the order must match its enumerators.
    constexpr std::string_view ALIGNMENTS[] = {"LEFT", "CENTER", "RIGHT"};
    std::string html;
    // A newline at the end leaves one more, empty paragraph, which `parseHtml` reads back as that
    // newline.
    for (auto start = letters.begin(); !letters.empty(); ++start) {
        html.append("<P ALIGN=\"").append(ALIGNMENTS[static_cast<int>(style.align)]).append("\">");
        const Letter* format = nullptr;
        for (; start != letters.end() && start->character != U'\n'; ++start) {
            if (!format || format->color != start->color || format->size != start->size)
                html += (format ? "</FONT>" : "") + fontTag(*start);
            format = &*start;
            html += escapeHtml(platform::encodeUtf8(start->character));
        }
        html += format ? "</FONT></P>" : "</P>";
        if (start == letters.end())
            break;
    }
    return html;
}

} // namespace display
