/*
 * Replaces `$name` and `${name}` in JSON values by variables, looked up from the innermost scope
 * outwards. `fill` walks a value and hands mixed text to `fillText`; both fill what they find
 * again, with a depth that goes up by one per lookup, so that circular variables end in an error.
 * A found value is filled from the scope where filling began, so inner variables also apply inside
 * outer values.
 */
#include "display/Scope.h"

#include "display/Error.h"

namespace display {

namespace {

constexpr int MAX_VARIABLE_DEPTH = 12;

struct Mention {
    std::string name;
    std::size_t length = 0;
};

/// Reads "$name" or "${name}" at the start of the text.
Mention readMention(std::string_view text) {
    // An unclosed `${` falls through to the scan below, which stops at the brace and gives an
    // empty name of length 1.
    if (const std::size_t close = text.find('}'); text.starts_with("${") && close != std::string_view::npos)
        return {std::string(text.substr(2, close - 2)), close + 1};
    std::size_t end = 1;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
        ++end;
    return {std::string(text.substr(1, end - 1)), end};
}

/// The name, if the value is nothing but one mention.
std::string soleName(const Json& value) {
    if (!value.is_string())
        return {};
    const auto& text = value.get_ref<const std::string&>();
    if (!text.starts_with('$'))
        return {};
    Mention mention = readMention(text);
    // Text around the mention makes the lengths differ: `$w` gives `w`, but `${w}px` has a mention
    // of 4 in a text of 6 and gives nothing.
    return mention.length == text.size() ? mention.name : std::string();
}

void checkDepth(int depth, const std::string& name) {
    if (depth > MAX_VARIABLE_DEPTH)
        throw Error("$" + name + " has no value but itself");
}

} // namespace

std::string plainText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

const Json* Scope::find(const std::string& name, bool required) const {
    // Recorded before the lookup, so names that only an outer scope knows, or none, are collected
    // too.
    if (reads_)
        reads_->insert(name);
    if (const auto found = variables_.find(name); found != variables_.end())
        return &*found;
    if (outer_)
        return outer_->find(name, required);
    if (required)
        throw Error("$" + name + " has no value");
    return nullptr;
}

const Json& Scope::dereference(const Json& value) const {
    const Json* current = &value;
    for (int depth = 0;; ++depth) {
        const std::string name = soleName(*current);
        if (name.empty())
            return *current;
        checkDepth(depth, name);
        current = find(name, true);
    }
}

Json Scope::fill(const Json& value, bool strict, int depth) const {
    // A lone mention keeps the variable's type: with `w` at 5, `$w` becomes the number 5 and
    // `${w}px` the text `5px`.
    if (const std::string name = soleName(value); !name.empty()) {
        checkDepth(depth, name);
        const Json* found = find(name, strict);
        return found ? fill(*found, strict, depth + 1) : value;
    }
    if (value.is_string())
        return fillText(value.get_ref<const std::string&>(), strict, depth);
    Json filled = value;
    if (filled.is_structured())
        for (Json& item : filled)
            item = fill(item, strict, depth);
    return filled;
}

std::string Scope::fillText(std::string_view text, bool strict, int depth) const {
    std::string filled;
    for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar);
        if (text.starts_with("$$")) {
            // A pass that isn't strict keeps the escape doubled, so that a later strict pass still
            // reads it as a plain dollar.
            filled += strict ? "$" : "$$";
            text.remove_prefix(2);
            continue;
        }
        const Mention mention = readMention(text);
        checkDepth(depth, mention.name);
        if (const Json* found = find(mention.name, strict))
            filled += plainText(fill(*found, strict, depth + 1));
        else
            filled += text.substr(0, mention.length);
        text.remove_prefix(mention.length);
    }
    return filled.append(text);
}

} // namespace display
