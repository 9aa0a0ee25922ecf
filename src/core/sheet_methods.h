// The driver's sheet calls that UiPlugin forwards: the common start of both property sets
// and the two sheet methods. They are answered by the Parts above core (the document and
// printer sheets), which the plug-in's final link brings in with core.
#pragma once

#include "interface/compstui.h"
#include "interface/document_scan.h"

namespace zl {

HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param);
HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);
HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);

// The answers of IZlDocumentScan: what the latest document build found among the driver's
// items, per feature.
HRESULT ScanFeatureCount(const OEMCUIPPARAM* param, DWORD* count);
HRESULT ScanFeature(const OEMCUIPPARAM* param, DWORD index, ZLSCANFEATURE* feature);

}  // namespace zl
