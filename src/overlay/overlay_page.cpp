// The Overlay page: the document's ZLOverlay option, its current overlays and the defined
// overlays of the driver's ConfigIni.
#include "overlay/overlay_page.h"

#include "core/boundary.h"
#include "core/module_state.h"
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "docui/item_sync.h"
#include "interface/window_messages.h"
#include "overlay/overlay_catalog.h"
#include "overlay/overlay_lists.h"
#include "overlay/overlay_texts.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr WORD kPermissionRunLast = 10000;

const OPTITEM* OverlayItem(const DocumentContext& context) {
  const OEMCUIPPARAM* common = context.commonParameters;
  const DWORD index = context.features.IndexOf(Feature::ZLOverlay);
  if (common == nullptr || common->pDrvOptItems == nullptr || index >= common->cDrvOptItems) return nullptr;
  return &common->pDrvOptItems[index];
}

// The ZLOverlay item's options in the driver's order; the last one (which only a user who
// may change the printer's settings may not choose here) is left out when the printer's
// data can be written.
void FillOverlayOptions(HWND page, const DocumentContext& context) {
  const OPTITEM* item = OverlayItem(context);
  if (item == nullptr || item->pOptType == nullptr || item->pOptType->pOptParam == nullptr) return;
  WORD count = item->pOptType->Count;
  if (PrinterDataWritable() && count > 0) --count;
  for (WORD i = 0; i < count; ++i) {
    const WCHAR* name = item->pOptType->pOptParam[i].pData;
    const WCHAR* shown = name == nullptr || IsIntResource(name) ? u"" : name;
    Dialogs().SendToItem(page, IDC_OVERLAY_OPTION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown));
  }
  Dialogs().SendToItem(page, IDC_OVERLAY_OPTION, CB_SETCURSEL, static_cast<WPARAM>(item->Sel), 0);
}

void SetMaximumText(HWND page, INT id, int maximum) {
  const WString text = PluginTextWithNumber(IDS_OVERLAY_MAXIMUM, maximum);
  Dialogs().SetItemText(page, id, text.c_str());
}

void BuildOverlayPage(HWND page, DocumentContext& context) {
  PrepareOverlayList(page, IDC_CURRENT_OVERLAYS);
  PrepareOverlayList(page, IDC_DEFINED_OVERLAYS);
  SetMaximumText(page, IDC_CURRENT_OVERLAYS_MAX, static_cast<int>(kMaxCurrentOverlays));
  SetMaximumText(page, IDC_DEFINED_OVERLAYS_MAX, static_cast<int>(kMaxOverlayDefinitions));
  LoadOverlayCatalog(context);
  if (!PrinterDataWritable()) DestroyControlRange(page, IDC_OVERLAY_NEW, IDC_OVERLAY_DELETE);
  FillOverlayOptions(page, context);
  FillDefinedList(page, context);
  FillCurrentList(page, context);
  const BOOL enable = WithoutPermission(context) ? FALSE : TRUE;
  EnableControlRange(page, IDC_OVERLAY_OPTION, IDC_OVERLAY_DELETE, enable);
  EnableControlRange(page, kPermissionRunLast, kPermissionRunLast, enable);
  UpdateOverlayButtons(page, context);
}

// Leaving the page: the driver's ZLOverlay item and the private DEVMODE take the page's
// choices. A combo box without a selection leaves the wanted option as it was.
void LeaveOverlayPage(HWND page, DocumentContext& context) {
  const LRESULT chosen = Dialogs().SendToItem(page, IDC_OVERLAY_OPTION, CB_GETCURSEL, 0, 0);
  if (chosen != CB_ERR) context.features.SelectionOf(Feature::ZLOverlay) = static_cast<DWORD>(chosen);
  if (context.commonParameters != nullptr) PushFeatureSelections(context);
  StoreCurrentOverlays(context);
  VisitDriverPageOnce(page);
}

// Applying the sheet saves the definitions (only where the printer's data can be
// written); a failed save is told once and does not hold the sheet back.
void ApplyOverlayPage(DocumentContext& context, bool closing) {
  if (!context.overlaysReleased && PrinterDataWritable() && !SaveOverlayCatalog(context)) ShowLastErrorBox();
  if (closing) ReleaseOverlayCatalog(context);
  if (context.sheetFunction != nullptr)
    context.sheetFunction(context.sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(context.overlayPage), CPSUI_OK);
}

INT_PTR OverlayPageNotify(HWND page, DocumentContext& context, const NMHDR& header, LPARAM lParam) {
  switch (header.code) {
    case PSN_KILLACTIVE: LeaveOverlayPage(page, context); return FALSE;
    case PSN_APPLY: ApplyOverlayPage(context, reinterpret_cast<const PSHNOTIFY*>(lParam)->lParam != 0); return FALSE;
    case PSN_RESET: ReleaseOverlayCatalog(context); return FALSE;
    case LVN_ITEMCHANGED: UpdateOverlayButtons(page, context); return FALSE;
    case NM_SETFOCUS:
      if (header.idFrom == IDC_CURRENT_OVERLAYS) DeselectRows(page, IDC_DEFINED_OVERLAYS);
      if (header.idFrom == IDC_DEFINED_OVERLAYS) DeselectRows(page, IDC_CURRENT_OVERLAYS);
      return FALSE;
    case NM_DBLCLK:
      // The Edit command checks the selection again when it arrives.
      if (header.idFrom == IDC_DEFINED_OVERLAYS && PrinterDataWritable() &&
          !SelectedRows(page, IDC_DEFINED_OVERLAYS).empty())
        Dialogs().Post(page, WM_COMMAND, MakeWParam(IDC_OVERLAY_EDIT, BN_CLICKED), 0);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

DocumentContext* OverlayPageContext(HWND page) {
  return reinterpret_cast<DocumentContext*>(Dialogs().WindowData(page, DWLP_USER));
}

INT_PTR ZL_STDCALL OverlayPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
      auto* context = description != nullptr ? reinterpret_cast<DocumentContext*>(description->lParam) : nullptr;
      Dialogs().SetWindowData(page, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
      if (context != nullptr) BuildOverlayPage(page, *context);
      SetPageActivityFlag(kPluginPageInitialised);
      return FALSE;
    }
    DocumentContext* context = OverlayPageContext(page);
    if (context == nullptr) return FALSE;
    switch (message) {
      case WM_NOTIFY:
        return lParam != 0 ? OverlayPageNotify(page, *context, *reinterpret_cast<const NMHDR*>(lParam), lParam) : FALSE;
      case WM_COMMAND: return OverlayPageCommand(page, *context, LowWord(wParam), HighWord(wParam));
      case WM_DRAWITEM:
        if (wParam != IDC_PAGE_LOGO) return FALSE;
        DrawPageLogo(page, Module().module, IDC_PAGE_LOGO, IDB_PAGE_LOGO);
        return TRUE;
      case WM_HELP:
      case WM_CONTEXTMENU: return AnswerContextHelp(HelpFileOf(context), message, wParam, lParam) ? TRUE : FALSE;
      case WM_DESTROY:
        // A sheet can go without a Cancel or a closing apply reaching this page first.
        ReleaseOverlayCatalog(*context);
        return FALSE;
      default: return FALSE;
    }
  });
}

}  // namespace zl
