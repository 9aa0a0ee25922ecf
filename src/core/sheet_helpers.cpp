/*
 * Sends property sheet messages to a page's parent window, which is the sheet.
 */
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {

void NotifySheetChanged(HWND page) {
  Dialogs().Send(Dialogs().Parent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
}

void VisitDriverPageOnce(HWND page) {
  const DWORD flags = PageActivityFlags();
  if (PrinterDataWritable() || (flags & kDriverPageVisited) != 0 || (flags & kPluginPageInitialised) == 0) return;
  // Set before the messages go out, so a page that calls this function again while being activated
  // returns at once.
  SetPageActivityFlag(kDriverPageVisited);
  constexpr WPARAM kDriverPageIndex = 2;
  const HWND sheet = Dialogs().Parent(page);
  const LRESULT current = Dialogs().Send(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
  const LRESULT index = Dialogs().Send(sheet, PSM_HWNDTOINDEX, static_cast<WPARAM>(current), 0);
  Dialogs().Send(sheet, PSM_SETCURSEL, kDriverPageIndex, 0);
  // The index was read before the switch; if it is -1, the sheet stays on page index 2.
  if (index >= 0) Dialogs().Send(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace zl
