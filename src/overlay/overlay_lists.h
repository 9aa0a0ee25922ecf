// The Overlay page's two list views: the document's current overlays and the defined
// overlays, each row an overlay's name and the pages it prints on.
#pragma once

#include <vector>

#include "docui/document_context.h"

namespace zl {

// Empties the list view, makes it redraw whole rows and gives it its two columns, each
// half the control's width less 2 pixels.
void PrepareOverlayList(HWND page, INT listId);

// One row per defined overlay, in order.
void FillDefinedList(HWND page, const DocumentContext& context);
// One row per current overlay, in order.
void FillCurrentList(HWND page, const DocumentContext& context);

// The selected rows of a list view, in order.
std::vector<INT> SelectedRows(HWND page, INT listId);
// Clears the selected and the focused state of every row.
void DeselectRows(HWND page, INT listId);

}  // namespace zl
