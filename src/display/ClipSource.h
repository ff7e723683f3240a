#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace display {

/// The text of one clip, cut out of its file but not yet parsed.
struct ClipSource {
    /// Splits a file's top-level object into its entries. That is far quicker than parsing it, and most clips
    /// are never wanted in one run. Throws `Error` if the object itself is malformed.
    static std::vector<ClipSource> split(std::string_view text, const std::string& fileName);

    /// "file:line: Name", for messages.
    std::string origin() const { return fileName + ":" + std::to_string(line) + ": " + name; }

    std::string name;
    std::string json;
    std::string fileName;
    int line = 1;
};

} // namespace display
