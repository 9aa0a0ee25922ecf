// zlhost info: the plug-in loaded for a driver, what it answers and what it found.
#pragma once

#include <ostream>

#include "driver_session.h"
#include "options.h"

namespace zl::host {

int InfoCommand(const Options& options, DriverSessionRequest request, std::ostream& out);

}  // namespace zl::host
