#pragma once

#include "display/ClipDefinition.h"
#include "display/ClipSource.h"
#include "display/Scope.h"

#include <map>

namespace display {

class ArtLibrary;

/// Turns the JSON of a clip into its definition, once for each set of variables that it is asked for. It
/// keeps about as many as a stage needs.
class ClipCompiler {
public:
    explicit ClipCompiler(ArtLibrary& art) : art_(art) {}

    /// Replaces clips of the same names. Two of one name among `sources` are an error.
    void add(std::vector<ClipSource> sources);

    bool has(std::string_view name) const { return sources_.contains(name); }
    /// Every clip but the templates.
    std::vector<std::string> names() const;

    std::shared_ptr<const ClipDefinition> definition(const ChildDefinition::Reference& wanted);

private:
    struct Compiled {
        std::shared_ptr<const ClipDefinition> definition;
        std::int64_t lastRequest = 0;
    };

    void forgetOldest();
    const ClipSource& source(std::string_view name) const;
    /// A clip's JSON with everything that it inherits merged in.
    Json resolve(const ClipSource& clip, int depth);

    ArtLibrary& art_;
    std::map<std::string, ClipSource, std::less<>> sources_;
    std::map<std::string, Compiled> compiled_;
    std::map<std::string, Json> templates_; ///< Resolved. They are few, and wanted over and over.
    std::int64_t requests_ = 0;
};

} // namespace display
