#pragma once

#include "screenplay/Report.h"
#include "screenplay/Screenplay.h"

namespace screenplay {

/// Joins the rows into one graph: along each route, and through its jump, options or spots. False if a way
/// leads nowhere; the rest is joined all the same.
bool link(Screenplay& play, Report& report);

/// Drops the carriers that have nothing to carry, and gives every row its talk name.
void nameRows(Screenplay& play, Report& report);

} // namespace screenplay
