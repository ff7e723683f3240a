/*
 * Turns UTF-8 text into code points and back without failing: a broken sequence, or a number past
 * the last character, becomes U+FFFD.
 */
#include "platform/Utf8.h"

#include <bit>

namespace platform {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length: 0 for ASCII, 3 for 0xE2. A stray
        // continuation byte gives 1, which is never sound.
        const int length = std::countl_one(lead);
        if (length == 0) {
            characters += lead;
            continue;
        }
        char32_t character = lead & (0x7FU >> length);
        int read = 1;
        // Stops in front of a byte that continues nothing, so after a cut-off sequence the next
        // character is still read from its start.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3F);
        const bool sound = length >= 2 && length <= 4 && read == length && character <= LAST_CHARACTER;
        characters += sound ? character : REPLACEMENT;
    }
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character > LAST_CHARACTER)
        character = REPLACEMENT;
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, character >>= 6)
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    // For U+20AC the length is 3 and 2 is left over: 0xFF00 >> 3 ends in E0, which makes the lead
    // E2.
    bytes[0] = static_cast<char>((0xFF00 >> length) | character);
    return bytes;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        text += encodeUtf8(character);
    return text;
}

} // namespace platform
