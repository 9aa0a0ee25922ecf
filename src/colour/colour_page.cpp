// The Colour page: the colour control mode and the group it shows, the user colour
// settings and the ICC settings.
#include "colour/colour_page.h"

#include "colour/colour_features.h"
#include "colour/icc_settings.h"
#include "colour/user_colour.h"
#include "core/boundary.h"
#include "core/module_state.h"
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "docui/item_sync.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// Option index of the ICC mode in the ZLControl feature. The page's view defines the same number
// for itself, so the two must change together.
constexpr DWORD kIccMode = 2;

// What leaving the page stores in the private DEVMODE.
void StoreColourPageState(DocumentContext& context) {
  PrivateDevmode* record = ColourRecord(context);
  if (record == nullptr) return;
  record->iccSettingIndex = ChosenIccSetting(context);
  record->userColorSetting = context.userColorSetting;
  StoreUserColourTables(UserColourFile(ColourPrinter(context)), context.userColorSetting, *record);
}

// Leaving the page in the ICC mode needs a setting to use.
INT_PTR LeaveColourPage(HWND page, DocumentContext& context) {
  // In mode 2 with no ICC setting, TRUE in DWLP_MSGRESULT together with the TRUE return makes the
  // property sheet keep this page active. The test comes before any storing, so a refused leave
  // pushes no selections and leaves the private DEVMODE as it was.
  if (context.features.SelectionOf(Feature::ZLControl) == kIccMode && context.iccSettingCount == 0) {
    ShowMessageById(page, IDS_NO_CRD_SELECTED, 0, MB_ICONERROR);
    Dialogs().SetWindowData(page, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  if (context.commonParameters != nullptr) PushFeatureSelections(context);
  StoreColourPageState(context);
  VisitDriverPageOnce(page);
  return FALSE;
}

INT_PTR ColourPageNotify(HWND page, DocumentContext& context, const NMHDR& header) {
  switch (header.code) {
    case PSN_SETACTIVE: RefreshColourPage(page, context); return FALSE;
    case PSN_KILLACTIVE: return LeaveColourPage(page, context);
    case PSN_APPLY:
      // The property sheet sends PSN_KILLACTIVE to the active page before PSN_APPLY, so
      // LeaveColourPage has already stored the choices. What remains is to report CPSUI_OK for
      // this page and to write the ICC settings.
      if (context.sheetFunction != nullptr)
        context.sheetFunction(context.sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(context.colourPage),
                              CPSUI_OK);
      SaveColourSettings(context);
      return FALSE;
    default: return FALSE;
  }
}

// For WM_DRAWITEM the control argument is the id of the owner-drawn control; FALSE leaves any
// other control undrawn here.
INT_PTR DrawItem(HWND page, const DocumentContext& context, WPARAM control) {
  if (control == IDC_COLOR_PREVIEW) {
    DrawColourPreview(page, context);
    return TRUE;
  }
  if (control == IDC_PAGE_LOGO) {
    DrawPageLogo(page, Module().module, IDC_PAGE_LOGO, IDB_PAGE_LOGO);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

HANDLE ColourPrinter(const DocumentContext& context) {
  // The common parameters win whenever they exist, even if their handle is null; the sheet
  // parameters count only without them.
  if (context.commonParameters != nullptr) return context.commonParameters->hPrinter;
  return context.sheetParameters != nullptr ? context.sheetParameters->hPrinter : nullptr;
}

void SaveColourSettings(const DocumentContext& context) {
  if (!PrinterDataWritable() || ColourWithoutPermission(context)) return;
  // The error box has to follow the failed write directly, since another system call in between
  // could replace the thread's last error.
  if (!SaveIccSettings(ColourPrinter(context), context.iccSettings, context.iccSettingCount)) ShowLastErrorBox();
}

INT_PTR ZL_STDCALL ColourPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      // A property page receives its PROPSHEETPAGEW in the lParam of WM_INITDIALOG, and that
      // structure's own lParam carries the context. It goes into DWLP_USER so that later messages
      // find it through ColourContextOf. Filling comes before refreshing because the refresh
      // selects positions in lists that must already have entries.
      const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
      auto* context = description != nullptr ? reinterpret_cast<DocumentContext*>(description->lParam) : nullptr;
      Dialogs().SetWindowData(page, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
      if (context != nullptr) {
        FillColourPage(page, *context);
        RefreshColourPage(page, *context);
      }
      SetPageActivityFlag(kPluginPageInitialised);
      return FALSE;
    }
    DocumentContext* context = ColourContextOf(page);
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no context yet and get the
    // default handling.
    if (context == nullptr) return FALSE;
    switch (message) {
      case WM_NOTIFY:
        return lParam != 0 ? ColourPageNotify(page, *context, *reinterpret_cast<const NMHDR*>(lParam)) : FALSE;
      case WM_COMMAND: return ColourPageCommand(page, *context, LowWord(wParam), HighWord(wParam));
      case WM_DRAWITEM: return DrawItem(page, *context, wParam);
      case WM_ACTIVATE: DrawColourPreview(page, *context); return FALSE;
      case WM_HELP:
      case WM_CONTEXTMENU: return AnswerContextHelp(HelpFileOf(context), message, wParam, lParam) ? TRUE : FALSE;
      default: return FALSE;
    }
  });
}

}  // namespace zl
