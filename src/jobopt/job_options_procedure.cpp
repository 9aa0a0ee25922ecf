// The Job Options page's dialog procedure.
#include "core/boundary.h"
#include "core/module_state.h"
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "docui/item_sync.h"
#include "interface/window_messages.h"
#include "jobopt/dialog_support.h"
#include "jobopt/job_options_page.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// The property sheet hands over its PROPSHEETPAGEW in lParam, and that structure's own lParam
// carries the context. The context is kept with the window even when null; the page procedure then
// ignores later messages. The initialised flag is set either way.
void Initialise(HWND page, LPARAM lParam) {
  const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
  auto* context = description != nullptr ? reinterpret_cast<DocumentContext*>(description->lParam) : nullptr;
  KeepDocumentContext(page, context);
  if (context != nullptr) {
    // Each sheet starts with no Job PIN dialog open and every job type offered.
    context->jobPinIdle = TRUE;
    context->heldJobTypesOffered = TRUE;
    // Build comes first, because Refresh selects entries in the lists and positions in the ranges
    // that Build sets up. Refresh can be repeated, but Build must run once per window, since
    // FillList appends without clearing the list.
    BuildJobOptionsPage(page, *context);
    RefreshJobOptionsPage(page, *context);
  }
  SetPageActivityFlag(kPluginPageInitialised);
}

INT_PTR Notify(HWND page, DocumentContext& context, const NMHDR& header) {
  switch (header.code) {
    case PSN_SETACTIVE: RefreshJobOptionsPage(page, context); return FALSE;
    case PSN_KILLACTIVE:
      if (!ValidateJobOptionsPage(page, context)) {
        // A dialog procedure answers a notification through DWLP_MSGRESULT: TRUE there refuses to
        // leave the page, and returning TRUE makes the dialog manager use that value.
        Dialogs().SetWindowData(page, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      // Runs only once validation has passed, so a refused page change pushes nothing.
      if (context.commonParameters != nullptr) PushFeatureSelections(context);
      VisitDriverPageOnce(page);
      return FALSE;
    case PSN_APPLY:
      if (context.sheetFunction != nullptr)
        context.sheetFunction(context.sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(context.jobOptionsPage),
                              CPSUI_OK);
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR DrawItem(HWND page, const DocumentContext& context, WPARAM control) {
  if (control == IDC_QUALITY_PREVIEW) DrawQualityPreview(page, context);
  if (control == IDC_PAGE_LOGO) DrawPageLogo(page, Module().module, IDC_PAGE_LOGO, IDB_PAGE_LOGO);
  return FALSE;
}

}  // namespace

INT_PTR ZL_STDCALL JobOptionsPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      Initialise(page, lParam);
      return FALSE;
    }
    DocumentContext* context = DocumentContextOf(page);
    if (AnswerContextHelp(HelpFileOf(context), message, wParam, lParam)) return FALSE;
    if (context == nullptr) return FALSE;
    switch (message) {
      case WM_NOTIFY: return lParam != 0 ? Notify(page, *context, *reinterpret_cast<const NMHDR*>(lParam)) : FALSE;
      case WM_DRAWITEM: return DrawItem(page, *context, wParam);
      case WM_ACTIVATE: DrawQualityPreview(page, *context); return FALSE;
      case WM_COMMAND: return JobOptionsCommand(page, *context, LowWord(wParam), HighWord(wParam));
      default: return FALSE;
    }
  });
}

}  // namespace zl
