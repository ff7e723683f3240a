/*
 * Reads a value held in a variant as a number, a whole number or a text, whichever kind it has.
 * The whole-number conversions build on one another: toInt narrows toInt64, which cuts down
 * asNumber, which hands texts to readNumber. Both end in 0 where there is no number, so a caller
 * that must tell a bad text from a real 0 needs asNumber.
 */
#include "save/Value.h"

#include "toolkit/MyUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace save {
namespace {

/// Up to here a double holds every whole number.
constexpr double LARGEST_EXACT = 9007199254740992.0;

} // namespace

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
Value::Value(double number) : content_(number) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    return content_ == other.content_;
}

// Found by exclusion, so a new alternative in Content counts as a list unless it is ruled out
// here.
bool Value::isArray() const {
    return !isNothing() && !get<bool>() && !get<double>() && !get<std::string>();
}

std::optional<double> Value::asNumber() const {
    if (const auto* flag = get<bool>())
        return *flag ? 1 : 0;
    if (const auto* number = get<double>())
        return *number;
    if (const auto* text = get<std::string>())
        return readNumber(*text);
    return isNothing() ? std::optional(0.0) : std::nullopt;
}

std::int64_t Value::toInt64() const {
    const double number = asNumber().value_or(0);
    // Casting a double beyond the target's range is undefined, so the clamp comes first. Infinity
    // gives 0, not the limit.
    return std::isfinite(number) ? static_cast<std::int64_t>(std::clamp(number, -LARGEST_EXACT, LARGEST_EXACT))
                                 : 0;
}

int Value::toInt() const {
    using Limits = std::numeric_limits<int>;
    // Saturates instead of wrapping: with a 32-bit int, 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(), Limits::min(), Limits::max()));
}

std::string Value::toText() const {
    if (const auto* flag = get<bool>())
        return *flag ? "true" : "false";
    if (const auto* number = get<double>())
        return toolkit::MyUtil::numberText(*number);
    const auto* text = get<std::string>();
    return text ? *text : std::string();
}

std::optional<double> readNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == text.npos)
        return 0;
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    double number = 0;
    // from_chars takes no leading plus, so it is stepped over. It also stops quietly at the first
    // foreign character, hence the check against `end`: "12a" is no number.
    const auto [stop, error] = std::from_chars(text.data() + first + (text[first] == '+'), end, number);
    if (error != std::errc() || stop != end || std::isnan(number))
        return std::nullopt;
    return number;
}

} // namespace save
