/*
 * Fills the page's two list views from the document's context and reads their selections back. A
 * control is prepared first, which gives it its columns, and then filled; filling empties the rows
 * beforehand, so it can be repeated after a change. Both lists take the same path: a definition is
 * looked up by its position, then its name and page text become one row. The current list goes
 * through the catalog's stored positions, the defined list through the table in order.
 */
#include "overlay/overlay_lists.h"

#include "interface/window_messages.h"
#include "overlay/list_view_painting.h"
#include "overlay/overlay_catalog.h"
#include "overlay/overlay_texts.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

void InsertColumn(HWND list, INT column, INT width, UINT textId) {
  WString text = PluginText(textId);
  LVCOLUMNW description{};
  description.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  description.fmt = LVCFMT_LEFT;
  description.cx = width;
  description.pszText = text.data();
  description.iSubItem = column;
  Dialogs().Send(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&description));
}

// What the second column shows: the custom page list, or the page mode's name.
WString PagesText(const OverlayDefinition& definition) {
  if (definition.pageMode == kCustomPages) return definition.customPages;
  return PageModeName(definition.pageMode);
}

void AppendRow(HWND list, INT row, const OverlayDefinition& definition) {
  WString name = definition.name;
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = name.data();
  const auto inserted = static_cast<INT>(Dialogs().Send(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // A negative answer means the insert failed, so there is no row to take the second column's
  // text.
  if (inserted < 0) return;
  WString pages = PagesText(definition);
  item.iSubItem = 1;
  item.pszText = pages.data();
  Dialogs().Send(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(inserted), reinterpret_cast<LPARAM>(&item));
}

// Gives null without a catalog or for a position past the defined count; both fill functions skip
// a null definition.
const OverlayDefinition* DefinitionAt(const DocumentContext& context, std::size_t position) {
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (catalog == nullptr || position >= catalog->definedCount) return nullptr;
  return context.overlayDefinitions[position];
}

}  // namespace

void PrepareOverlayList(HWND page, INT listId) {
  const HWND list = Dialogs().DialogItem(page, listId);
  if (list == nullptr) return;
  // This removes rows but not columns, so preparing the same control twice would add a second pair
  // of columns.
  Dialogs().Send(list, LVM_DELETEALLITEMS, 0, 0);
  InstallFullWidthPainting(list);
  UiRect client;
  Dialogs().ClientRect(list, &client);
  // A client width of 400 gives two columns of 198 each.
  const INT width = static_cast<INT>(client.right - client.left) / 2 - 2;
  InsertColumn(list, 0, width, IDS_OVERLAY_COLUMN_NAME);
  InsertColumn(list, 1, width, IDS_OVERLAY_COLUMN_PAGES);
}

void FillDefinedList(HWND page, const DocumentContext& context) {
  const HWND list = Dialogs().DialogItem(page, IDC_DEFINED_OVERLAYS);
  if (list == nullptr) return;
  Dialogs().Send(list, LVM_DELETEALLITEMS, 0, 0);
  const std::size_t count = context.overlayCatalog != nullptr ? context.overlayCatalog->definedCount : 0;
  for (std::size_t j = 0; j < count; ++j)
    if (const OverlayDefinition* definition = DefinitionAt(context, j))
      AppendRow(list, static_cast<INT>(j), *definition);
}

void FillCurrentList(HWND page, const DocumentContext& context) {
  const HWND list = Dialogs().DialogItem(page, IDC_CURRENT_OVERLAYS);
  if (list == nullptr) return;
  Dialogs().Send(list, LVM_DELETEALLITEMS, 0, 0);
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (catalog == nullptr) return;
  // row advances only when a definition is found, so a skipped entry leaves no gap in the
  // numbering.
  INT row = 0;
  for (std::size_t k = 0; k < catalog->currentCount; ++k)
    if (const OverlayDefinition* definition = DefinitionAt(context, catalog->current[k]))
      AppendRow(list, row++, *definition);
}

std::vector<INT> SelectedRows(HWND page, INT listId) {
  std::vector<INT> rows;
  const HWND list = Dialogs().DialogItem(page, listId);
  if (list == nullptr) return rows;
  const auto count = static_cast<INT>(Dialogs().Send(list, LVM_GETITEMCOUNT, 0, 0));
  // LVM_GETNEXTITEM answers -1 after the last one; a row past the count is never one.
  for (LRESULT row = -1; static_cast<INT>(rows.size()) < count;) {
    // Each search starts after the given row; the initial -1 makes the first one include row 0.
    row = Dialogs().Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED);
    // Requiring each row to be greater than the last ends the loop even if the control repeats an
    // answer.
    if (row < 0 || row >= count || (!rows.empty() && row <= rows.back())) break;
    rows.push_back(static_cast<INT>(row));
  }
  return rows;
}

void DeselectRows(HWND page, INT listId) {
  LVITEMW item{};
  // The new state is zero and stateMask names the bits to change, so just these two are cleared.
  // The item index -1 addresses every row at once.
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  Dialogs().SendToItem(page, listId, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
}

}  // namespace zl
