// The Colour page's parts that its procedure, its view and its commands share.
#pragma once

#include "docui/document_context.h"

namespace zl {

// The page's dialog procedure, named in the plug-in's table of document pages.
INT_PTR ZL_STDCALL ColourPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// WM_INITDIALOG: fills the lists once (the driver's choices, the user colour settings, the
// ICC settings).
void FillColourPage(HWND page, DocumentContext& context);
// Brings every control in line with the context: the groups of the colour control mode,
// the selections, what may be used.
void RefreshColourPage(HWND page, DocumentContext& context);
// The ICC settings' names, in list order.
void FillIccNames(HWND page, const DocumentContext& context);
// The preview picture of the colour control mode.
void DrawColourPreview(HWND page, const DocumentContext& context);

// WM_COMMAND: answers TRUE for a handled command.
INT_PTR ColourPageCommand(HWND page, DocumentContext& context, WORD id, WORD code);

// The printer the sheet was opened for.
HANDLE ColourPrinter(const DocumentContext& context);
// Writes the ICC settings when the user may change the printer's settings; a failed write
// is shown.
void SaveColourSettings(const DocumentContext& context);

}  // namespace zl
