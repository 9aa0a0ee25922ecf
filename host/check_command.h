// zlhost check --driver DIR: one line per finding in a driver folder; exit 0 without any.
#pragma once

#include <ostream>

#include "options.h"

namespace zl::host {

int CheckCommand(const Options& options, std::ostream& out);

}  // namespace zl::host
