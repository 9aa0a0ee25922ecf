// zlhost ppd-model: writes the neutral form of PPD files for the Windows build of the host.
#pragma once

#include <ostream>

#include "options.h"

namespace zl::host {

// Reads each PPD named and writes its model into the folder --into names, under the name
// its bytes give; prints one line per PPD: the PPD and the model file written.
int PpdModelCommand(const Options& options, std::ostream& out);

}  // namespace zl::host
