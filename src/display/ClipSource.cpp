/*
 * Cuts a file of clips into one piece of text for each clip, without parsing it. `split` walks the
 * top-level object with `Tokens`, which yields strings and single characters and counts lines,
 * while `object` finds a clip's end by its braces. Other mistakes inside a clip can go unnoticed
 * here.
 */
#include "display/ClipSource.h"

#include "display/Error.h"

#include <cctype>

namespace display {

namespace {

/// Steps through JSON by strings and single marks, passing over blanks and comments.
class Tokens {
public:
    Tokens(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

    int line() const { return line_; }

    /// Empty at the end of the text.
    std::string_view next() {
        for (; at_ < text_.size(); ++at_) {
            // Stops on the newline, not after it, so that it is still counted below.
            if (text_[at_] == '/' && text_.substr(at_).starts_with("//"))
                at_ = std::min(text_.find('\n', at_), text_.size() - 1);
            else if (!std::isspace(static_cast<unsigned char>(text_[at_])))
                break;
            line_ += text_[at_] == '\n';
        }
        if (at_ >= text_.size())
            return {};
        const std::size_t start = at_++;
        if (text_[start] == '"') {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // string. A line break does, and is reported as a missing quote.
            for (; at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\n'; ++at_)
                at_ += text_[at_] == '\\';
            expect(at_ < text_.size() && text_[at_++] == '"', "a closing quote");
        }
        return text_.substr(start, at_ - start);
    }

    /// The text of the object that comes next.
    std::string_view object() {
        const std::string_view open = next();
        expect(open == "{", "the { of a clip");
        const int firstLine = line_;
        std::string_view token;
        // A brace inside a string is part of a longer token and does not count.
        for (int depth = 1; depth > 0; depth += (token == "{") - (token == "}")) {
            token = next();
            // Lets the error point to where the unclosed clip began, not to the end of the text.
            if (token.empty())
                line_ = firstLine;
            expect(!token.empty(), "the } of the clip that starts here");
        }
        return {open.data(), token.data() + 1};
    }

    void expect(bool found, const char* what) const {
        if (!found)
            throw Error(fileName_ + ":" + std::to_string(line_) + ": " + what + " is missing");
    }

private:
    std::string_view text_;
    const std::string& fileName_;
    std::size_t at_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<ClipSource> ClipSource::split(std::string_view text, const std::string& fileName) {
    std::vector<ClipSource> sources;
    Tokens tokens(text, fileName);
    tokens.expect(tokens.next() == "{", "the opening {");
    for (std::string_view token = tokens.next(); token != "}";) {
        tokens.expect(token.starts_with('"'), "a clip's name, or the closing },");
        // Taken before `object` moves on to the clip's last line.
        const int line = tokens.line();
        tokens.expect(tokens.next() == ":", "a colon");
        sources.push_back(
            {std::string(token.substr(1, token.size() - 2)), std::string(tokens.object()), fileName, line});
        token = tokens.next();
        tokens.expect(token == "," || token == "}", "a comma after the clip");
        // A comma may also stand before the closing brace, which then ends the loop.
        if (token == ",")
            token = tokens.next();
    }
    tokens.expect(tokens.next().empty(), "the end of the file after the closing }");
    return sources;
}

} // namespace display
