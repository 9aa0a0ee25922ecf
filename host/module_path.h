// The module whose resources a command reads: the plug-in or the support library beside it.
#pragma once

#include "interface/win_types.h"
#include "options.h"

namespace zl::host {

// --module plugin (the default; --plugin names another) or support.
WString ResourceModulePath(const Options& options);

}  // namespace zl::host
