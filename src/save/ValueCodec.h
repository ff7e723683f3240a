#pragma once

#include "save/Value.h"

namespace save {

/// A value as the table holds it. A line feed ends each element of a list, and a tab each element of an inner
/// list; nothing is escaped.
struct EncodedValue {
    std::string text;
    std::string type; ///< "P" for a single value, "A" or "AA" for an untyped list, "VI", "VVB" and so on.
};

/// Nothing for a list that would read back differently: one with a line feed or a tab in a text, with more than
/// two levels, or with a single value or nothing beside lists. An element without a value (NaN, "undefined") is
/// written empty, and emptied in `value` too.
std::optional<EncodedValue> encode(Value& value);

/// Any text gives some value of the code's kind; an unknown code gives nothing.
Value decode(std::string_view text, std::string_view type);

} // namespace save
