/*
 * Puts a dialog's procedure in front of the window defaults. Receive calls the procedure, then
 * either settles the result from its answer or goes on to the close handling here and to
 * Window::Receive. End only records the value and that the run is over; it destroys nothing
 * itself. FirstTabStop takes the first match in the order of Children().
 */
#include "posix/ui/dialog_window.h"

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {
namespace {

// Messages whose result is the dialog procedure's answer itself.
bool AnswersDirectly(UINT message) {
  constexpr UINT kCompareItem = 0x0039, kVKeyToItem = 0x002E, kCharToItem = 0x002F, kQueryDragIcon = 0x0037;
  constexpr UINT kFirstCtlColor = 0x0132, kLastCtlColor = 0x0138;
  return message == WM_INITDIALOG || message == kCompareItem || message == kVKeyToItem || message == kCharToItem ||
         message == kQueryDragIcon || (message >= kFirstCtlColor && message <= kLastCtlColor);
}

}  // namespace

DialogWindow::DialogWindow(WindowManager& manager, HWND handle, WindowSpec spec, DLGPROC procedure, HMODULE module,
                           UINT templateId)
    : Window(manager, handle, std::move(spec)), procedure_(procedure), module_(module), templateId_(templateId) {}

LRESULT DialogWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  // Cleared before the call, so a value left by an earlier message cannot become this one's
  // result.
  messageResult_ = 0;
  const INT_PTR answer = procedure_ != nullptr ? procedure_(Handle(), message, wParam, lParam) : 0;
  // Answering 1 to WM_COMMAND gives messageResult_, which is 0 unless the procedure set it; a
  // brush answered to a control colour message is returned as it is.
  if (answer != 0) return AnswersDirectly(message) ? answer : messageResult_;
  if (message == WM_CLOSE) {
    // Without an IDCANCEL control this stays null and the command is still sent.
    HWND cancel = nullptr;
    for (HWND child : Children())
      if (const Window* control = Manager().Find(child); control != nullptr && control->Id() == IDCANCEL)
        cancel = child;
    return Manager().Dispatch(Handle(), WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
  }
  return Window::Receive(message, wParam, lParam);
}

void DialogWindow::End(INT_PTR result) {
  ended_ = true;
  result_ = result;
}

HWND DialogWindow::FirstTabStop() const {
  for (HWND child : Children()) {
    const Window* control = Manager().Find(child);
    if (control != nullptr && (control->Style() & WS_TABSTOP) != 0 && control->Enabled() && control->VisibleFlag())
      return child;
  }
  return nullptr;
}

}  // namespace zl::posix::ui
