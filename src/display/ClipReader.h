#pragma once

#include "display/ClipDefinition.h"
#include "display/Scope.h"

namespace display {

class ArtLibrary;

/// Reads one clip, whose variants are already merged, in the format of docs/clips.md. Of a clip with looks,
/// all but `onlyLook` are left empty if that is given: a figure in a picture needs one of its forty.
ClipDefinition readClip(const Json& clip, const std::string& origin, ArtLibrary& art,
                        const std::string& onlyLook);

} // namespace display
