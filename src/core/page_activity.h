// Process-wide facts the document pages share across sheets.
#pragma once

#include "interface/win_types.h"

namespace zl {

// Whether the printer's data could be written at the latest document build (refreshed at
// every build).
bool PrinterDataWritable();
void SetPrinterDataWritable(bool writable);

// Bit 0: the driver's own page has been active, or the one-time switch to it happened.
// Bit 1: a plug-in page has been initialised. Bits are never cleared.
inline constexpr DWORD kDriverPageVisited = 0x1;
inline constexpr DWORD kPluginPageInitialised = 0x2;
DWORD PageActivityFlags();
void SetPageActivityFlag(DWORD flag);

}  // namespace zl
