#pragma once

#include <string>
#include <string_view>

namespace script {

/// One cell of a row of the stage file: a text, a number, or missing.
class Cell {
public:
    Cell() = default;
    Cell(std::string text) : text_(std::move(text)), kind_(Kind::Text) {}
    Cell(const char* text) : Cell(std::string(text)) {}
    Cell(double number);
    Cell(int number) : Cell(static_cast<double>(number)) {}

    bool isText() const { return kind_ == Kind::Text; }
    bool isNumber() const { return kind_ == Kind::Number; }
    /// Missing, the empty text or the number 0.
    bool empty() const { return text_.empty() || (isNumber() && text_ == "0"); }

    /// A number gives its decimal text, a missing cell the empty text.
    const std::string& text() const { return text_; }
    /// A text is read as a decimal number; one that is no number, like a missing cell, gives 0.
    double toNumber() const;
    /// The same without its fraction.
    int toInt() const;

    bool operator==(const Cell&) const = default;

private:
    enum class Kind : char { Missing, Text, Number };

    std::string text_;
    Kind kind_ = Kind::Missing;
};

} // namespace script
