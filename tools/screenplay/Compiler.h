#pragma once

#include "screenplay/Pictures.h"
#include "script/StageFile.h"

namespace screenplay {

struct Compiled {
    script::StageScript stage; ///< Fit for the game only if the report passes.
    Report report;
};

/// Turns the text of one screenplay into the game's tables, and finds all that is wrong with it.
/// docs/screenplay.md has the format.
Compiled compile(int stageNo, std::string_view source, Pictures& pictures);

} // namespace screenplay
