#pragma once

#include "display/ClipDefinition.h"
#include "display/Scope.h"

namespace display {

/// The keys of one clip or child, read with their variables filled in. Every failure is an `Error`.
class ClipFields {
public:
    ClipFields(const Json& object, const Scope& scope) : object_(object), scope_(scope) {}

    bool has(const char* key) const { return object_.contains(key); }
    /// Null if the key is missing.
    Json get(const char* key) const;
    /// A text or a number as text; a list of them is joined by `separator`.
    std::string text(const char* key, std::string_view separator = ";") const;
    double number(const char* key, double otherwise) const;
    /// False for a missing key, `false`, 0 and "".
    bool flag(const char* key) const;
    /// From `least` to `most` numbers; a single number counts as a list of one.
    std::vector<double> numbers(const char* key, std::size_t least, std::size_t most) const;
    Rect rect(const char* key) const;

    /// Throws for a key that is in none of the lists, which hold words between blanks.
    void allowOnly(std::initializer_list<std::string_view> lists) const;

    Pose pose() const;
    ChildDefinition::Text textField() const;
    /// A rectangle or an ellipse with its fill and stroke, as SVG.
    std::string panel() const;

private:
    const Json& object_;
    const Scope& scope_;
};

} // namespace display
