// The plug-in's answers to the driver's user-interface calls: the common start of both
// property sets and the two sheet methods.
#pragma once

#include "interface/compstui.h"

namespace zl {

HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param);
HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);
HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);

}  // namespace zl
