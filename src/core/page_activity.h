// Process-wide facts the document pages share across sheets, kept in the module's state.
#pragma once

#include "core/module_state.h"

namespace zl {

// Whether the printer's data could be written at the latest document build (refreshed at
// every build).
inline bool PrinterDataWritable() { return Module().printerDataWritable; }
inline void SetPrinterDataWritable(bool writable) { Module().printerDataWritable = writable; }

// Bit 0: the driver's own page has been active, or the one-time switch to it happened.
// Bit 1: a plug-in page has been initialised. Bits are never cleared.
inline constexpr DWORD kDriverPageVisited = 0x1;
inline constexpr DWORD kPluginPageInitialised = 0x2;
inline DWORD PageActivityFlags() { return Module().pageActivityFlags; }
inline void SetPageActivityFlag(DWORD flag) { Module().pageActivityFlags |= flag; }

}  // namespace zl
