// zlhost run: plays scenario files against the plug-in and prints what happened.
#pragma once

#include <ostream>

#include "options.h"

namespace zl::host {

// Runs every scenario named on the command line; 0 when all held, 1 when an expectation
// failed or a step could not be done, 2 for a file that is not a scenario.
int RunScenarios(const Options& options, std::ostream& out);

}  // namespace zl::host
