#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// As much of XML as a drawing needs: elements and their attributes. Text and comments are passed over.
struct XmlElement {
    /// Reads any number of elements as the children of one without a tag. Throws `Error` with the line.
    static XmlElement parse(std::string_view text);

    /// Null if the element lacks the attribute.
    const std::string* find(std::string_view name) const;
    void set(std::string_view name, std::string value);
    void write(std::string& out) const;

    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::uint32_t begin = 0; ///< Its place in the text that it was read from.
    std::uint32_t end = 0;
};

} // namespace display
