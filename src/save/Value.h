#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace save {

/// An element of a list of texts, which may be missing.
using ListText = std::optional<std::string>;

/// A list of lists.
template <class Element>
using Table = std::vector<std::vector<Element>>;

/// One saved value: nothing, a single value, a list of any values, or a list or table of one element type.
/// A number comes back from the database as its text, so read single values with the `to…` conversions.
class Value {
public:
    using List = std::vector<Value>;
    using Content =
        std::variant<std::monostate, bool, double, std::string, List, std::vector<std::int32_t>,
                     std::vector<std::uint32_t>, std::vector<double>, std::vector<ListText>, std::vector<bool>,
                     Table<std::int32_t>, Table<std::uint32_t>, Table<double>, Table<ListText>, Table<bool>>;

    Value();
    Value(bool flag);
    Value(double number);
    template <std::integral Integer>
    Value(Integer number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(const char* text);
    template <class Element>
    Value(std::vector<Element> list) : content_(std::move(list)) {}

    // Out of line, because every file that saves a number would otherwise compile the whole variant.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    /// The same kind and the same content.
    bool operator==(const Value& other) const;

    bool isNothing() const { return content_.index() == 0; }
    bool isArray() const;

    /// True is 1; nothing, false and the empty text are 0. A list or a text that is no number gives no answer.
    std::optional<double> asNumber() const;
    /// These give 0 where `asNumber` has no answer, and drop the fraction.
    int toInt() const;
    std::int64_t toInt64() const;
    /// A single value as it is stored; the empty text for nothing and for a list.
    std::string toText() const;

    /// The content if it is of this very type, else null.
    template <class Type>
    Type* get() {
        return std::get_if<Type>(&content_);
    }
    template <class Type>
    const Type* get() const {
        return std::get_if<Type>(&content_);
    }
    Content& content() { return content_; }

private:
    Content content_;
};

using ValueMap = std::map<std::string, Value, std::less<>>;

/// The decimal number that a whole text spells, blanks around it aside. A blank text is 0.
std::optional<double> readNumber(std::string_view text);

} // namespace save
