#pragma once

#include "display/SvgImage.h"
#include "display/Xml.h"
#include "platform/Files.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

namespace display {

/// Finds pictures and their parts in the SVG files, and rewrites what the SVG reader cannot do itself: `use`,
/// nested opacity, and gradients given in fractions.
class ArtLibrary {
public:
    ArtLibrary(platform::Files& files, platform::Graphics& graphics) : files_(files), graphics_(graphics) {}

    /// A later folder's pictures replace an earlier one's.
    void addFolder(const platform::Path& folder);

    /// The drawing "folder/file" or "folder/file#part", complete in itself but with its variables still open.
    const std::string& source(const std::string& reference);
    /// The same for SVG elements written in a clip.
    std::string inlineSource(std::string_view elements);
    /// The image of a source whose variables are filled in. Equal drawings share one image, and so their
    /// pixels.
    std::shared_ptr<const Image> image(std::string body);
    /// Frees the sources, and the images that no clip holds.
    void forgetUnused();

private:
    class Expansion;
    struct Document {
        std::string name;
        XmlElement top;
    };
    using DocumentPtr = std::shared_ptr<const Document>;

    DocumentPtr document(const std::string& name);

    platform::Files& files_;
    platform::Graphics& graphics_;
    std::deque<platform::Path> folders_;
    std::deque<DocumentPtr> recent_; ///< Parsed files are large, and only wanted while a clip is compiled.
    std::map<std::string, std::string> sources_;
    std::unordered_map<std::string_view, std::shared_ptr<const SvgImage>> images_; ///< By their own body.
};

} // namespace display
