// Builds a dialog box or property-sheet page from its template, as CreateDialogParam
// and DialogBoxParam do before their message loop.
#pragma once

#include "posix/ui/dialog_template.h"
#include "posix/ui/dialog_window.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {

struct DialogRequest {
  HMODULE module = nullptr;
  HWND parent = nullptr;  // the parent of a child dialog (a page), the owner of a pop-up
  DLGPROC procedure = nullptr;
  LPARAM param = 0;
  bool modal = false;
};

// Makes the dialog and its controls in template order, sends WM_INITDIALOG with the first
// tab stop and the request's parameter (giving that control the focus when the procedure
// answers non-zero), and shows the dialog when its template has WS_VISIBLE. Null when the
// procedure destroyed the dialog during WM_INITDIALOG.
DialogWindow* BuildDialog(WindowManager& manager, const DialogTemplate& dialog, const DialogRequest& request);

}  // namespace zl::posix::ui
