#pragma once

#include "screenplay/Report.h"
#include "screenplay/Scene.h"

namespace screenplay {

// A story is entered from the prologue, from a retry and from a replay, and must look the same every time.

/// Refuses what cannot stand on a row that runs twice: a question, or the start of a story or a round.
void checkRepeatedRows(const Screenplay& play, Report& report);

/// Adds to the first row of the prologue and of each story the cues that set the stage, and that undo the
/// prologue's work. The writer's own cues follow them, and so win.
void setOpenings(Screenplay& play);

/// Refuses what the prologue leaves behind that no cue can undo.
void checkPrologueEnd(int stageNo, const Scene& scene, const Site& site);

} // namespace screenplay
