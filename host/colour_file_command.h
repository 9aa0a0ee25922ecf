// zlhost colour-file: the CRD/CSA data file from two profiles, as the plug-in makes it.
#pragma once

#include <ostream>

#include "options.h"

namespace zl::host {

int ColourFileCommand(const Options& options, std::ostream& out);

}  // namespace zl::host
