// The plug-in's sheet calls that need more than one Part: the common start of both
// property sets, and the document sheet with its table of pages.
#pragma once

#include "interface/compstui.h"

namespace zl {

HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param);
HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam);

}  // namespace zl
