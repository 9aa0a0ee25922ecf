// The calls that UiPlugin forwards: the driver's sheet calls (the common start of both
// property sets and the two sheet methods) and its own interfaces' answers. They are
// answered by the Parts above core (the document and printer sheets, colour), which the
// plug-in's final link brings in with core.
#pragma once

#include "interface/compstui.h"
#include "interface/document_scan.h"

namespace zl {

HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param);
HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);
HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);
// The printer events: FALSE when the event was handled or ignored, TRUE when it failed.
BOOL PrinterInitEvent(const WCHAR* printerName, INT event, DWORD flags, LPARAM lParam);

// The answers of IZlDocumentScan: what the latest document build found among the driver's
// items, per feature.
HRESULT ScanFeatureCount(const OEMCUIPPARAM* param, DWORD* count);
HRESULT ScanFeature(const OEMCUIPPARAM* param, DWORD index, ZLSCANFEATURE* feature);

// The answer of IZlColourFile: the colour data file's result code.
int WriteColourDataFile(const WCHAR* path, const WCHAR* inputProfile, const WCHAR* outputProfile, int intentIndex);

}  // namespace zl
