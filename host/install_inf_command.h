// zlhost install-inf: installs a printer driver from its INF file, as the system's printer
// installation does, and a printer that uses it.
#pragma once

#include <ostream>

#include "options.h"

namespace zl::host {

int InstallInfCommand(const Options& options, std::ostream& out);

}  // namespace zl::host
