// The system's PostScript driver, which a plug-in's driver is installed on.
#pragma once

#include "interface/win_types.h"

namespace zl::win32 {

struct CoreDriverFiles {
  const WCHAR* driverFile;
  const WCHAR* configFile;
};

// Windows' PostScript driver and its user-interface module; under Wine, which has neither,
// Wine's own PostScript driver, one file that serves as both.
CoreDriverFiles SystemPostScriptDriver();

}  // namespace zl::win32
