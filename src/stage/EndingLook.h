#pragma once

#include "display/Clip.h"

#include <string>

namespace script {
class Pro;
}

namespace stage {

// How an ending is shown, alike in the results, on its comment card and in the collection.

/// The picture of an ending, scaled to `width`, with its top left corner on the origin.
display::ClipPtr makeEndImage(display::ClipLibrary& library, int stageNo, int endNo, double width);

/// Its place among the endings of all stages, in three digits.
std::string runningNumber(const script::Pro& pro, int stageNo, int endNo);

/// Writes an ending's running number and title into the `numberText` and `titleText` of a clip.
void letterEnding(const display::Clip& info, const script::Pro& pro, int stageNo, int endNo);

/// What a player shares about the ending that such a clip names.
std::string endingShareText(const display::Clip& info);

} // namespace stage
