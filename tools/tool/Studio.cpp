/*
 * Sets up a headless platform with a clip library and a stage on top of it, and gives the commands
 * pattern matching over clip names and PNG output.
 */
#include "tool/Studio.h"

#include <cstring>
#include <fnmatch.h>
#include <stdexcept>

namespace tool {

// The clips and the stage are built from the platform, so it must stay declared before them in the
// struct.
Studio::Studio(const std::string& installDir)
    : platform({.installDir = installDir}), clips(platform.files(), platform.graphics()),
      stage(platform, {640, 1120}) {
    clips.addFolder(platform.files().installDir());
}

std::vector<std::string> Studio::clipsMatching(const std::vector<std::string>& patterns) const {
    std::vector<std::string> found;
    for (const std::string& pattern : patterns) {
        std::vector<std::string> names = clips.has(pattern) ? std::vector{pattern} : clips.names();
        std::erase_if(names,
                      [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) != 0; });
        if (names.empty())
            throw std::runtime_error("there is no clip \"" + pattern + "\"");
        // strverscmp compares runs of digits by value, so clip2 comes before clip10. Sorting is
        // done within one pattern, and a name that two patterns match is kept twice.
        std::ranges::sort(names,
                          [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
        found.insert(found.end(), names.begin(), names.end());
    }
    return found;
}

void Studio::savePng(const platform::Bitmap& picture, const platform::Path& file) {
    if (!platform.files().write(std::filesystem::absolute(file), platform.graphics().encodePng(picture)))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace tool
