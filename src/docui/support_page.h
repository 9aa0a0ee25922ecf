// The support page (800 of the support library), which the document sheet adds last.
#pragma once

#include "interface/compstui.h"

namespace zl {

INT_PTR ZL_STDCALL SupportPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zl
