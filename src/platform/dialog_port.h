// Dialogs and controls: the plug-in's pages and dialogs are built from its templates and
// driven through their windows, messages and controls; this is the part of the user
// interface every page needs. Each operation has the semantics of the Windows function
// named beside it; the messages, their records and the style bits are in
// interface/window_messages.h and interface/window_styles.h.
#pragma once

#include "interface/win_types.h"
#include "platform/ui_geometry.h"

namespace zl {

class DialogPort {
 public:
  // ---- Dialogs --------------------------------------------------------------------------

  // DialogBoxParamW: runs a modal dialog over owner and answers what the dialog ended
  // with (EndDialog), or -1 when it cannot be created.
  virtual INT_PTR RunModalDialog(HMODULE module, UINT templateId, HWND owner, DLGPROC procedure, LPARAM param) = 0;
  // EndDialog.
  virtual bool EndDialog(HWND dialog, INT_PTR result) = 0;

  // ---- Windows and messages -------------------------------------------------------------

  // GetDlgItem: null when the dialog has no control with that id.
  virtual HWND DialogItem(HWND dialog, INT id) = 0;
  // GetParent.
  virtual HWND Parent(HWND window) = 0;
  // FindWindowExW(parent, null, className, null): the first child of that class.
  virtual HWND FindChild(HWND parent, const WCHAR* className) = 0;
  // SendMessageW, SendDlgItemMessageW and PostMessageW.
  virtual LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
  virtual LRESULT SendToItem(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam) = 0;
  virtual bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // GetWindowLongPtrW and SetWindowLongPtrW (GWL_*, GWLP_*, DWLP_*); the setter answers
  // the previous value. Setting GWLP_WNDPROC subclasses the window: its messages go to the
  // new procedure, which hands what it does not handle to the previous one with
  // CallWindowProcedure.
  virtual LONG_PTR WindowData(HWND window, INT index) = 0;
  virtual LONG_PTR SetWindowData(HWND window, INT index, LONG_PTR value) = 0;

  // DestroyWindow.
  virtual bool Destroy(HWND window) = 0;
  // EnableWindow (answers whether the window was disabled before) and IsWindowEnabled.
  virtual bool Enable(HWND window, bool enable) = 0;
  virtual bool IsEnabled(HWND window) = 0;
  // ShowWindow (answers whether the window was visible before).
  virtual bool Show(HWND window, INT command) = 0;
  // SetFocus (answers the window that had the focus).
  virtual HWND SetFocus(HWND window) = 0;

  // ---- Control contents -----------------------------------------------------------------

  // GetDlgItemTextW: copies at most capacity - 1 units and a terminator; answers the
  // units copied.
  virtual UINT ItemText(HWND dialog, INT id, WCHAR* buffer, INT capacity) = 0;
  // SetDlgItemTextW.
  virtual bool SetItemText(HWND dialog, INT id, const WCHAR* text) = 0;
  // GetDlgItemInt.
  virtual UINT ItemInt(HWND dialog, INT id, BOOL* translated, bool isSigned) = 0;
  // CheckDlgButton, IsDlgButtonChecked and CheckRadioButton.
  virtual bool CheckButton(HWND dialog, INT id, UINT state) = 0;
  virtual UINT ButtonState(HWND dialog, INT id) = 0;
  virtual bool CheckRadio(HWND dialog, INT first, INT last, INT checked) = 0;

  // ImmAssociateContext(window, null): keyboard input reaches the window without the
  // input method.
  virtual void DetachInputMethod(HWND window) = 0;

  // ---- Geometry -------------------------------------------------------------------------

  // GetWindowRect (screen coordinates), GetClientRect and ScreenToClient.
  virtual bool WindowRect(HWND window, UiRect* rect) = 0;
  virtual bool ClientRect(HWND window, UiRect* rect) = 0;
  virtual bool ToClient(HWND window, UiPoint* point) = 0;

  // ---- Subclassing ----------------------------------------------------------------------

  // CallWindowProcW: hands a message to a window procedure that a subclass replaced.
  virtual LRESULT CallWindowProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  ~DialogPort() = default;
};

}  // namespace zl
