// The Overlay page's buttons and its ZLOverlay choice.
#include <memory>
#include <new>

#include "core/module_state.h"
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "core/wide_text.h"
#include "interface/window_messages.h"
#include "overlay/overlay_dialog.h"
#include "overlay/overlay_edits.h"
#include "overlay/overlay_lists.h"
#include "overlay/overlay_page.h"
#include "overlay/overlay_texts.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// The ZLOverlay option that creates an overlay.
constexpr LRESULT kCreateOverlayOption = 2;

// The page destroys some of these buttons when the printer's data cannot be written, so a missing
// one is skipped.
void EnableButton(HWND page, INT id, bool enable) {
  if (const HWND button = Dialogs().DialogItem(page, id)) Dialogs().Enable(button, enable);
}

// Comes last in a command, because the button states are read from the lists' selections.
void Changed(HWND page, const DocumentContext& context) {
  UpdateOverlayButtons(page, context);
  NotifySheetChanged(page);
}

// The choice itself is not stored here; the page reads the combo box when it is left.
void ChooseOverlayOption(HWND page) {
  if (Dialogs().SendToItem(page, IDC_OVERLAY_OPTION, CB_GETCURSEL, 0, 0) == kCreateOverlayOption)
    ShowMessageById(page, IDS_CREATE_OVERLAY_NOTE, IDS_CAPTION_INFORMATION, MB_ICONINFORMATION);
  NotifySheetChanged(page);
}

void AddToCurrent(HWND page, DocumentContext& context) {
  // Adding is all or nothing: with three current overlays and two selected the total would be
  // five, over the four places, so nothing is added and the list needs no refill.
  if (AddCurrentOverlays(*context.overlayCatalog, SelectedRows(page, IDC_DEFINED_OVERLAYS)))
    FillCurrentList(page, context);
  DeselectRows(page, IDC_DEFINED_OVERLAYS);
  Changed(page, context);
}

void RemoveFromCurrent(HWND page, DocumentContext& context) {
  // The selection has to be read before the refill, which empties the list.
  RemoveCurrentOverlays(*context.overlayCatalog, SelectedRows(page, IDC_CURRENT_OVERLAYS));
  FillCurrentList(page, context);
  DeselectRows(page, IDC_CURRENT_OVERLAYS);
  Changed(page, context);
}

// The dialog finds its overlay through editedOverlay in the context it receives. A result other
// than 1, including the -1 of a dialog that could not be created, counts as cancelled.
bool RunDefinitionDialog(HWND page, DocumentContext& context, WORD position) {
  context.editedOverlay = position;
  return Dialogs().RunModalDialog(Module().module, IDD_OVERLAY_DEFINITION, page, OverlayDefinitionProcedure,
                                  reinterpret_cast<LPARAM>(&context)) == 1;
}

void NewOverlay(HWND page, DocumentContext& context) {
  OverlayCatalog& catalog = *context.overlayCatalog;
  if (!PrinterDataWritable() || catalog.definedCount >= kMaxOverlayDefinitions) return;
  // The new definition takes the first free slot but is not counted until the dialog is confirmed.
  // With three defined it sits at position 3 while definedCount stays 3, so a list fill would not
  // show it; cancelling frees it and empties the slot.
  const WORD position = catalog.definedCount;
  auto* definition = new (std::nothrow) OverlayDefinition{};
  if (definition == nullptr) return;
  CopyTruncated(definition->name, kOverlayNameUnits, PluginText(IDS_NEW_OVERLAY_NAME));
  definition->pageMode = kAllPages;
  context.overlayDefinitions[position] = definition;
  if (!RunDefinitionDialog(page, context, position)) {
    delete definition;
    context.overlayDefinitions[position] = nullptr;
    return;
  }
  ++catalog.definedCount;
  FillDefinedList(page, context);
  Changed(page, context);
}

void EditOverlay(HWND page, DocumentContext& context) {
  const std::vector<INT> rows = SelectedRows(page, IDC_DEFINED_OVERLAYS);
  // Of several selected rows the first is edited.
  if (!PrinterDataWritable() || rows.empty() || rows.front() >= context.overlayCatalog->definedCount) return;
  const auto position = static_cast<WORD>(rows.front());
  OverlayDefinition& definition = *context.overlayDefinitions[position];
  // The copy is put back on cancel, undoing anything the dialog wrote to the definition itself.
  const OverlayDefinition backup = definition;
  if (!RunDefinitionDialog(page, context, position)) {
    definition = backup;
    return;
  }
  FillDefinedList(page, context);
  // The edited overlay may also be current, and its row there shows the same name and pages.
  FillCurrentList(page, context);
  DeselectRows(page, IDC_DEFINED_OVERLAYS);
  Changed(page, context);
}

void DeleteOverlays(HWND page, DocumentContext& context) {
  if (!PrinterDataWritable()) return;
  DeleteOverlayDefinitions(context, SelectedRows(page, IDC_DEFINED_OVERLAYS));
  FillDefinedList(page, context);
  FillCurrentList(page, context);
  DeselectRows(page, IDC_CURRENT_OVERLAYS);
  Changed(page, context);
}

}  // namespace

void UpdateOverlayButtons(HWND page, const DocumentContext& context) {
  const OverlayCatalog* catalog = context.overlayCatalog;
  // Without permission the buttons keep the disabled state the page gave them when it was built.
  if (WithoutPermission(context) || catalog == nullptr) return;
  const std::vector<INT> defined = SelectedRows(page, IDC_DEFINED_OVERLAYS);
  const bool anyDefined = catalog->definedCount > 0;
  EnableButton(page, IDC_OVERLAY_REMOVE,
               catalog->currentCount > 0 && !SelectedRows(page, IDC_CURRENT_OVERLAYS).empty());
  EnableButton(page, IDC_OVERLAY_NEW, catalog->definedCount < kMaxOverlayDefinitions);
  EnableButton(page, IDC_OVERLAY_ADD, CanAddCurrentOverlays(*catalog, defined));
  EnableButton(page, IDC_OVERLAY_EDIT, anyDefined && defined.size() == 1);
  EnableButton(page, IDC_OVERLAY_DELETE, anyDefined && !defined.empty());
}

INT_PTR OverlayPageCommand(HWND page, DocumentContext& context, WORD id, WORD code) {
  // The option needs no catalog, so it is handled before the check below, which lets the button
  // handlers dereference overlayCatalog without testing it.
  if (id == IDC_OVERLAY_OPTION) {
    if (code != CBN_SELCHANGE) return FALSE;
    ChooseOverlayOption(page);
    return TRUE;
  }
  if (context.overlayCatalog == nullptr || WithoutPermission(context)) return FALSE;
  switch (id) {
    case IDC_OVERLAY_ADD: AddToCurrent(page, context); return TRUE;
    case IDC_OVERLAY_REMOVE: RemoveFromCurrent(page, context); return TRUE;
    case IDC_OVERLAY_NEW: NewOverlay(page, context); return TRUE;
    case IDC_OVERLAY_EDIT: EditOverlay(page, context); return TRUE;
    case IDC_OVERLAY_DELETE: DeleteOverlays(page, context); return TRUE;
    default: return FALSE;
  }
}

}  // namespace zl
