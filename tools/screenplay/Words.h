#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screenplay {

std::string_view trimmed(std::string_view text);
/// The trimmed halves on both sides of the first `mark`; nothing if there is none.
std::optional<std::pair<std::string_view, std::string_view>> splitAt(std::string_view text,
                                                                     std::string_view mark);
/// A text as the game wants it, with a line feed for each break mark.
std::string withBreaks(std::string_view text);
/// How a message quotes what stands, or should stand, in the screenplay.
std::string code(std::string_view text);

/// The words of a cue or a command, taken one by one. What is missing or wrong is thrown as a `Mistake`.
class Words {
public:
    explicit Words(std::string_view text);

    bool done() const { return next_ == words_.size(); }
    /// Empty at the end.
    std::string_view peek() const { return done() ? std::string_view() : words_[next_]; }
    /// Takes the next word only if it is this one.
    bool skip(std::string_view word);
    bool atNumber() const;

    /// `what` says what is expected, as in "a frame".
    std::string word(std::string_view what);
    int number(std::string_view what, int least = 1, int most = 9999);
    int numberOr(int otherwise, std::string_view what, int least = 1);
    /// All that is left, as it was written.
    std::string_view rest();
    void expectEnd() const;

private:
    [[noreturn]] void fail(std::string_view what) const;

    std::string_view text_;
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
};

} // namespace screenplay
