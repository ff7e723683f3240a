#pragma once

#include "driver/Driver.h"

#include <iosfwd>

namespace driver {

/// Runs driver steps written one to a line, as docs/tools.md lists them. What the looking steps find goes to
/// `out`. Throws `Failure` with the name and the line of the step that failed; a misspelt step is reported
/// before any has run.
void runScript(std::string_view script, const std::string& name, Driver& driver,
               platform::HeadlessPlatform& platform, std::ostream& out);

/// The steps with their arguments and what they do, one to a line.
std::string describeSteps();

} // namespace driver
