// The printer initialisation event: the printer's "Protocol" value and the driver's files
// opened to ordinary users as far as each needs.
#pragma once

#include "interface/win_types.h"

namespace zl {

// FALSE when the event was handled or ignored, TRUE when it failed.
BOOL PrinterInitEvent(const WCHAR* printerName, INT event, DWORD flags, LPARAM lParam);

}  // namespace zl
