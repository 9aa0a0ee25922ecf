/*
 * Keeps two process-wide values: the writable state is overwritten, while activity flags
 * accumulate, 0x1 then 0x2 giving 0x3.
 */
#include "core/page_activity.h"

namespace zl {
namespace {

bool printerDataWritable = false;
DWORD pageActivityFlags = 0;

}  // namespace

bool PrinterDataWritable() { return printerDataWritable; }
void SetPrinterDataWritable(bool writable) { printerDataWritable = writable; }

DWORD PageActivityFlags() { return pageActivityFlags; }
void SetPageActivityFlag(DWORD flag) { pageActivityFlags |= flag; }

}  // namespace zl
