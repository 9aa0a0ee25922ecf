// The record the printer-properties sheet shares, one per printer-properties build,
// allocated from the driver's OEM heap.
#pragma once

#include "interface/compstui.h"
#include "interface/oemui.h"

namespace zl {

struct PrinterContext {
  OEMCUIPPARAM* commonParameters;
  OIEXT* helpExtension;  // the plug-in's help file, for its item and the tagged items
  HANDLE sheet;
  PFNCOMPROPSHEET sheetFunction;
  OEMUIPSPARAM* sheetParameters;
};

// The context of the latest printer-properties build; null before the first.
PrinterContext* CurrentPrinterContext();

// The printer branch of CommonUIProp: the driver's first call asks how many items the
// plug-in adds (one); the second passes that item, which becomes the push button that
// detects the installed options (hidden when the model's library cannot serve the
// printer), tags the driver's installable-option items and installs the printer callback.
HRESULT PrinterCommonUIProp(OEMCUIPPARAM* param);

}  // namespace zl
