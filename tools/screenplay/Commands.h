#pragma once

#include "screenplay/Screenplay.h"
#include "screenplay/Words.h"

namespace screenplay {

/// Fills in the class and the cells of the row for a command such as "wait", from the words after it. Endings
/// are the parser's own business. Throws `Mistake`.
void readCommand(std::string_view command, Words& words, Row& row);

} // namespace screenplay
