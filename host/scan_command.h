// zlhost scan: the plug-in's scan of the driver's document items.
#pragma once

#include <ostream>

#include "driver_install.h"
#include "options.h"

namespace zl::host {

// Installs the printer (with the PPD of --ppd, if named), builds the driver's document
// items from its PPD and runs the plug-in's document build on them, as the driver's two
// CommonUIProp calls do; prints what the scan found.
int ScanCommand(const Options& options, PrinterSetupRequest request, std::ostream& out);

}  // namespace zl::host
