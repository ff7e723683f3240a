#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace display {

using Json = nlohmann::ordered_json;

/// The variables in force at one place of a clip, and the replacing of `$name` by them. A scope refers to its
/// variables and to the scope around it, so all of them live on the compiler's stack.
class Scope {
public:
    /// `reads`, if given, collects every name that is looked up here or passed on to `outer`.
    explicit Scope(const Json& variables, const Scope* outer = nullptr, std::set<std::string>* reads = nullptr)
        : variables_(variables), outer_(outer), reads_(reads) {}

    /// Fills in every text inside the value. Throws `Error` for an unknown variable.
    Json fill(const Json& value) const { return fill(value, true, 0); }
    /// Leaves unknown variables in place, for whoever receives the value.
    Json fillKnown(const Json& value) const { return fill(value, false, 0); }
    std::string fillText(std::string_view text) const { return fillText(text, true, 0); }
    /// The value of a text that is just "$name", with nothing inside it filled in; any other value as it is.
    const Json& dereference(const Json& value) const;

private:
    const Json* find(const std::string& name, bool required) const;
    Json fill(const Json& value, bool strict, int depth) const;
    std::string fillText(std::string_view text, bool strict, int depth) const;

    const Json& variables_;
    const Scope* outer_;
    std::set<std::string>* reads_;
};

/// A text as it is, and any other value as JSON.
std::string plainText(const Json& value);

} // namespace display
