#pragma once

#include "screenplay/Screenplay.h"
#include "script/StageFile.h"

namespace screenplay {

/// The tables that the game reads, from a screenplay whose rows are rehearsed and named.
script::StageScript tablesOf(const Screenplay& play);

/// The stage file for these stages, a row to a line.
std::string stageFileText(const std::map<int, script::StageScript>& stages);

} // namespace screenplay
