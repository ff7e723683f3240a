/*
 * Cuts the text of a screenplay into trimmed pieces and single words. A `Words` keeps views into
 * the caller's text, which must outlive it, and a cursor that moves only when a word is accepted,
 * so a `Mistake` can quote the word that was wrong.
 */
#include "screenplay/Words.h"

#include "display/Words.h"
#include "screenplay/Report.h"

namespace screenplay {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    const auto first = text.find_first_not_of(BLANKS);
    return first == text.npos ? text.substr(0, 0)
                              : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<std::pair<std::string_view, std::string_view>> splitAt(std::string_view text,
                                                                     std::string_view mark) {
    const auto at = text.find(mark);
    if (at == text.npos)
        return std::nullopt;
    return std::pair{trimmed(text.substr(0, at)), trimmed(text.substr(at + mark.size()))};
}

// The pieces around a mark lose their outer blanks, so "a ／ b" becomes "a", a line feed and "b". A
// text without marks is returned unchanged.
std::string withBreaks(std::string_view text) {
    std::string broken;
    while (const auto halves = splitAt(text, "／")) {
        broken.append(halves->first) += '\n';
        text = halves->second;
    }
    return broken.append(text);
}

std::string code(std::string_view text) {
    return '`' + std::string(text) + '`';
}

Words::Words(std::string_view text) : text_(trimmed(text)), words_(display::splitWords(text_)) {}

// At the end `peek` is empty, so without the test for `done` an empty word would match and push
// the cursor too far.
bool Words::skip(std::string_view word) {
    const bool found = !done() && peek() == word;
    next_ += found;
    return found;
}

bool Words::atNumber() const {
    return display::parseInteger(peek()).has_value();
}

std::string Words::word(std::string_view what) {
    if (done())
        fail(what);
    return std::string(words_[next_++]);
}

int Words::number(std::string_view what, int least, int most) {
    const auto number = display::parseInteger(peek());
    if (!number)
        fail(what);
    if (*number < least || *number > most)
        fail(std::string(what) + " from " + std::to_string(least) + " to " + std::to_string(most));
    ++next_;
    return *number;
}

// Only a word that is no number gives the fallback, and it stays unread. A number below `least`
// still throws.
int Words::numberOr(int otherwise, std::string_view what, int least) {
    return atNumber() ? number(what, least) : otherwise;
}

std::string_view Words::rest() {
    // The words are views into `text_`, so the difference of the pointers is the offset, and the
    // original spacing survives.
    const std::string_view left = done() ? std::string_view() : text_.substr(peek().data() - text_.data());
    next_ = words_.size();
    return left;
}

void Words::expectEnd() const {
    if (!done())
        fail("nothing more");
}

void Words::fail(std::string_view what) const {
    throw Mistake("in " + code(text_) + ", expected " + std::string(what) +
                  (done() ? " at the end" : " but found " + code(peek())));
}

} // namespace screenplay
