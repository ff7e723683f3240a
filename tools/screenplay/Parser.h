#pragma once

#include "screenplay/Pictures.h"
#include "screenplay/Screenplay.h"

namespace screenplay {

/// Reads a screenplay's text into routes of rows that are not yet linked. A faulty line is reported and, as far
/// as it can be, kept, so that one mistake does not hide the others.
void parse(std::string_view source, Pictures& pictures, Screenplay& play, Report& report);

} // namespace screenplay
