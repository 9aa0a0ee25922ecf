// A call from core into docui, which core's library alone cannot resolve.
#include "interface/compstui.h"

namespace zl {

HRESULT ScanFeatureCount(const OEMCUIPPARAM* param, DWORD* count);

HRESULT CallIntoDocumentPart() { return ScanFeatureCount(nullptr, nullptr); }

}  // namespace zl
