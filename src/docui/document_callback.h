// The callback the driver calls for the document items: it copies the pages-per-sheet and
// orientation selections into the private DEVMODE when the sheet is applied, and notes when
// the driver's own page becomes active.
#pragma once

#include "interface/compstui.h"

namespace zl {

LONG ZL_STDCALL DocumentOptionCallback(CPSUICBPARAM* callback, OEMCUIPPARAM* param);

}  // namespace zl
