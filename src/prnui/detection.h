// Asking the printer, through the model's network-extension library, whether its port can
// be queried and which options it has installed.
#pragma once

#include "docui/item_sync.h"

namespace zl {

// Whether the model's library can serve the printer; FALSE without a library or export.
// Uses the driver's own handle to the printer.
BOOL QueryCapability(const OEMCUIPPARAM& param);

// Whether the library reports the printer's port as one it can query now.
BOOL QueryPortValid(const OEMCUIPPARAM& param);

// Has the library read the printer's installed options and fills values from its result
// file (in the order of the tags 3, 5, 6, 7, 8, 9 and 10). FALSE, with values untouched,
// when any step fails or the result file holds no report for the printer.
BOOL ReadInstalledOptions(const OEMCUIPPARAM& param, InstalledOptionValues& values);

}  // namespace zl
