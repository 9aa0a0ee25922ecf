/*
 * Creates the dialog window, then its controls in template order, and lets WM_INITDIALOG run
 * before the focus is set and the dialog shown. The order matters: the procedure finds its
 * controls in place, and an up-down with UDS_AUTOBUDDY takes the control created just before it.
 */
#include "posix/ui/dialog_builder.h"

#include "interface/window_styles.h"
#include "posix/ui/controls/control_factory.h"
#include "posix/ui/window_geometry.h"

namespace zl::posix::ui {

DialogWindow* BuildDialog(WindowManager& manager, const DialogTemplate& dialog, const DialogRequest& request) {
  WindowManager::Scope scope(manager);
  const DialogUnits units(dialog);
  WindowSpec spec;
  spec.parent = request.parent;
  spec.className = WString(kDialogClass);
  // Held back until the end, so that the dialog is first shown with what WM_INITDIALOG set up.
  spec.style = dialog.style & ~WS_VISIBLE;
  spec.exStyle = (dialog.style & DS_CONTEXTHELP) != 0 ? WS_EX_CONTEXTHELP : 0;
  spec.text = dialog.caption;
  const gfx::Rect client = units.ToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy);
  if ((dialog.style & WS_CHILD) != 0) {
    spec.rect = client;
  } else {  // a pop-up sits at the screen's origin, its frame around the client area
    // WS_CAPTION is made of two bits, so both must be present; a border alone gets no caption
    // height.
    const int caption = (dialog.style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
    spec.rect = {0, 0, client.Width() + 2 * kDialogFrame, client.Height() + 2 * kDialogFrame + caption};
  }
  DialogWindow* window = manager.Create<DialogWindow>(std::move(spec), request.procedure, request.module, dialog.id);
  if (request.modal) window->SetModal();
  const HWND handle = window->Handle();

  for (const ControlTemplate& control : dialog.controls) {
    WindowSpec controlSpec;
    controlSpec.parent = handle;
    controlSpec.className = control.className;
    controlSpec.style = control.style;
    controlSpec.id = control.id;
    controlSpec.text = control.text;
    controlSpec.rect = units.ToPixels(control.x, control.y, control.cx, control.cy);
    CreateControl(manager, std::move(controlSpec));
  }

  const HWND firstTabStop = window->FirstTabStop();
  const LRESULT answer = manager.Dispatch(handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), request.param);
  // The procedure may have destroyed the dialog during WM_INITDIALOG; window would then dangle, so
  // from here on only the handle is used.
  if (manager.Find(handle) == nullptr) return nullptr;
  // A zero answer means the procedure chose the focus itself.
  if (answer != 0 && manager.Find(firstTabStop) != nullptr) manager.SetFocus(firstTabStop);
  if ((dialog.style & WS_VISIBLE) != 0) manager.Show(handle, SW_SHOW);
  return manager.FindAs<DialogWindow>(handle);
}

}  // namespace zl::posix::ui
