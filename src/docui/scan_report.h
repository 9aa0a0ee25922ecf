// The answers of IZlDocumentScan: what the latest document build found among the driver's
// items, per feature.
#pragma once

#include "interface/compstui.h"
#include "interface/document_scan.h"

namespace zl {

HRESULT ScanFeatureCount(const OEMCUIPPARAM* param, DWORD* count);
HRESULT ScanFeature(const OEMCUIPPARAM* param, DWORD index, ZLSCANFEATURE* feature);

}  // namespace zl
