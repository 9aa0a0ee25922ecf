// The overlay definition dialog: the name, print range and forms of the definition the
// Overlay page stored as under edit (DocumentContext::editedOverlay). It changes the
// definition in place and ends with 1 (OK) or 0 (Cancel); the page undoes a cancelled edit.
#pragma once

#include "interface/win_types.h"

namespace zl {

// The dialog procedure; WM_INITDIALOG's lParam is the DocumentContext.
INT_PTR ZL_STDCALL OverlayDefinitionProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zl
