#pragma once

#include "screenplay/Pictures.h"
#include "screenplay/Screenplay.h"
#include "script/StageFile.h"

namespace screenplay {

/// Every text fits its field in the game's own clips, breaks well, and has only letters of the font.
void checkTexts(const Screenplay& play, Pictures& pictures, Report& report);

/// Every row is reached, and the game's own route tree replays every ending. Needs a screenplay whose ways all
/// lead somewhere.
void checkRoutes(const Screenplay& play, const script::StageScript& tables, Report& report);

/// The stage has the endings, the prologue and the pictures that the rest of the game counts on.
void checkOutline(const Screenplay& play, Pictures& pictures, Report& report);

} // namespace screenplay
