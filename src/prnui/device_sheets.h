// The printer properties: the plug-in adds no page there, only records the sheet.
#pragma once

#include "interface/compstui.h"

namespace zl {

HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);

}  // namespace zl
