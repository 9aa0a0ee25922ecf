// The record the printer-properties sheet shares, one per printer-properties build,
// allocated from the driver's OEM heap.
#pragma once

#include "interface/compstui.h"

namespace zl {

struct PrinterContext {
  OEMCUIPPARAM* commonParameters;
  HANDLE sheet;
  PFNCOMPROPSHEET sheetFunction;
  OEMUIPSPARAM* sheetParameters;
};

// The context of the latest printer-properties build; null before the first.
PrinterContext* CurrentPrinterContext();

// The printer branch of CommonUIProp: the driver's first call asks how many items the
// plug-in adds (one); the second passes that item and builds the printer context.
HRESULT PrinterCommonUIProp(OEMCUIPPARAM* param);

}  // namespace zl
