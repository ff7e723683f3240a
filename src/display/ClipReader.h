#pragma once

#include "display/ClipDefinition.h"
#include "display/Scope.h"

namespace display {

class ArtLibrary;

/// Reads one clip, whose variants are already merged, in the format of docs/clips.md.
ClipDefinition readClip(const Json& clip, const std::string& origin, ArtLibrary& art);

} // namespace display
