// Window subclassing: GWLP_WNDPROC names the procedure a window's messages go to. Every
// window starts with the toolkit's class procedure, which is its own Receive; a subclass
// replaces it and hands on what it does not handle with CallWindowProcedure, so messages
// run through the chain of subclasses as they do on Windows.
#include "posix/ui/headless_ui.h"

namespace zl::posix::ui {
namespace {

LRESULT ZL_STDCALL ClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Headless().Windows().DispatchToClass(window, message, wParam, lParam);
}

}  // namespace

WNDPROC HeadlessUi::WindowProcedure(const Window& window) {
  return window.Subclass() != nullptr ? window.Subclass() : &ClassProcedure;
}

void HeadlessUi::Subclass(Window& window, WNDPROC procedure) {
  window.SetSubclass(procedure == &ClassProcedure ? nullptr : procedure);
}

LRESULT HeadlessUi::CallWindowProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

}  // namespace zl::posix::ui
