#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {

void EnableControlRange(HWND dialog, WORD first, WORD last, BOOL enable) {
  for (UINT id = first; id <= last; ++id) {
    const HWND control = Ui().DialogItem(dialog, static_cast<INT>(id));
    Ui().Enable(control, Ui().IsEnabled(control) && enable != FALSE);
  }
}

void ShowControlRange(HWND dialog, WORD first, WORD last, BOOL show) {
  for (UINT id = first; id <= last; ++id) {
    const HWND control = Ui().DialogItem(dialog, static_cast<INT>(id));
    Ui().Show(control, show != FALSE ? SW_SHOW : SW_HIDE);
    Ui().Enable(control, show != FALSE);
  }
}

void DestroyControlRange(HWND dialog, WORD first, WORD last) {
  for (UINT id = first; id <= last; ++id) Ui().Destroy(Ui().DialogItem(dialog, static_cast<INT>(id)));
}

}  // namespace zl
