// The Overlay page's parts that its procedure and its commands share.
#pragma once

#include "docui/document_context.h"

namespace zl {

// The page's dialog procedure, named in the plug-in's table of document pages.
INT_PTR ZL_STDCALL OverlayPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The document context the page keeps in its window data; null before WM_INITDIALOG.
DocumentContext* OverlayPageContext(HWND page);

// Enables the buttons by the state of the lists (nothing without permission).
void UpdateOverlayButtons(HWND page, const DocumentContext& context);

// WM_COMMAND: answers TRUE for a handled command.
INT_PTR OverlayPageCommand(HWND page, DocumentContext& context, WORD id, WORD code);

}  // namespace zl
