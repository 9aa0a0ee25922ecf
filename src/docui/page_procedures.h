// The dialog procedures of the plug-in's document pages.
#pragma once

#include "interface/compstui.h"

namespace zl {

// Defined with the Job Options page (jobopt/), which builds on this folder.
INT_PTR ZL_STDCALL JobOptionsPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Defined with the Colour page, in colour/colour_page.cpp.
INT_PTR ZL_STDCALL ColourPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Defined with the Overlay page, in overlay/overlay_page.cpp.
INT_PTR ZL_STDCALL OverlayPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ZL_STDCALL SupportPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The tab icon of a page from a module's resources; null when the module lacks it.
HICON LoadPageIcon(HMODULE module, WORD iconId);

}  // namespace zl
