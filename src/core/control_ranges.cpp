/*
 * Applies one change to each dialog control whose id lies from first to last, both included.
 */
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {

void EnableControlRange(HWND dialog, WORD first, WORD last, BOOL enable) {
  // The counter is wider than WORD, so the loop also ends when last is 0xFFFF.
  for (UINT id = first; id <= last; ++id) {
    const HWND control = Dialogs().DialogItem(dialog, static_cast<INT>(id));
    // This can only disable: a control that is already disabled stays so even when enable is TRUE.
    // ShowControlRange sets the state outright.
    Dialogs().Enable(control, Dialogs().IsEnabled(control) && enable != FALSE);
  }
}

void ShowControlRange(HWND dialog, WORD first, WORD last, BOOL show) {
  for (UINT id = first; id <= last; ++id) {
    const HWND control = Dialogs().DialogItem(dialog, static_cast<INT>(id));
    Dialogs().Show(control, show != FALSE ? SW_SHOW : SW_HIDE);
    Dialogs().Enable(control, show != FALSE);
  }
}

void DestroyControlRange(HWND dialog, WORD first, WORD last) {
  for (UINT id = first; id <= last; ++id) Dialogs().Destroy(Dialogs().DialogItem(dialog, static_cast<INT>(id)));
}

}  // namespace zl
