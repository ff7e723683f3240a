#pragma once

#include "screenplay/Pictures.h"
#include "screenplay/Screenplay.h"

namespace screenplay {

/// Follows every path of a linked screenplay to learn the scenes in which each row can be reached, and then
/// turns the row's cues into effects that are right in all of them.
void rehearse(Screenplay& play, Pictures& pictures, Report& report);

} // namespace screenplay
