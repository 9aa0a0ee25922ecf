// Dialogs, windows, messages, control contents and geometry through user32, and the input
// method of a control through imm32.
#include "win32/win32_ui.h"

#include "win32/win32_handles.h"

// After windows_api.h: it needs the base declarations of <windows.h>.
#include <imm.h>

namespace zl::win32 {
namespace {

// The port's dialog procedure has the API's signature (and calling convention on x86).
::DLGPROC ApiProcedure(DLGPROC procedure) { return reinterpret_cast<::DLGPROC>(procedure); }

}  // namespace

// Blocks until the dialog procedure calls EndDialog, whose result becomes the answer here. The API
// itself answers -1 when the dialog cannot be created and 0 for an invalid owner, so a result of 0
// or -1 is ambiguous. param reaches the procedure as the lParam of WM_INITDIALOG.
INT_PTR Win32Dialogs::RunModalDialog(HMODULE module, UINT templateId, HWND owner, DLGPROC procedure, LPARAM param) {
  return DialogBoxParamW(As<::HINSTANCE>(module), ResourceName(templateId), As<::HWND>(owner), ApiProcedure(procedure),
                         param);
}

// Only marks the dialog as ended: the system takes it down once the dialog procedure returns, so
// code after this call still runs with a valid window.
bool Win32Dialogs::EndDialog(HWND dialog, INT_PTR result) { return ::EndDialog(As<::HWND>(dialog), result) != FALSE; }

HWND Win32Dialogs::DialogItem(HWND dialog, INT id) { return GetDlgItem(As<::HWND>(dialog), id); }

HWND Win32Dialogs::Parent(HWND window) { return GetParent(As<::HWND>(window)); }

// Searches direct children only, from the first one on. With a null parent the desktop takes its
// place, so top-level windows are searched.
HWND Win32Dialogs::FindChild(HWND parent, const WCHAR* className) {
  return FindWindowExW(As<::HWND>(parent), nullptr, Api(className), nullptr);
}

LRESULT Win32Dialogs::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(As<::HWND>(window), message, wParam, lParam);
}

LRESULT Win32Dialogs::SendToItem(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendDlgItemMessageW(As<::HWND>(dialog), id, message, wParam, lParam);
}

// Returns once the message is queued, unlike Send, which waits for the answer. Anything lParam
// points to must therefore outlive this call.
bool Win32Dialogs::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(As<::HWND>(window), message, wParam, lParam) != FALSE;
}

LONG_PTR Win32Dialogs::WindowData(HWND window, INT index) { return GetWindowLongPtrW(As<::HWND>(window), index); }

// Answers the previous value, so 0 can mean a failure or a previous value of 0.
LONG_PTR Win32Dialogs::SetWindowData(HWND window, INT index, LONG_PTR value) {
  return SetWindowLongPtrW(As<::HWND>(window), index, value);
}

bool Win32Dialogs::Destroy(HWND window) { return DestroyWindow(As<::HWND>(window)) != FALSE; }

// True means the window was disabled before, not that the call worked: enabling an enabled window
// answers false.
bool Win32Dialogs::Enable(HWND window, bool enable) { return EnableWindow(As<::HWND>(window), enable) != FALSE; }

bool Win32Dialogs::IsEnabled(HWND window) { return IsWindowEnabled(As<::HWND>(window)) != FALSE; }

// Answers whether the window was visible before, not whether the call succeeded.
bool Win32Dialogs::Show(HWND window, INT command) { return ShowWindow(As<::HWND>(window), command) != FALSE; }

HWND Win32Dialogs::SetFocus(HWND window) { return ::SetFocus(As<::HWND>(window)); }

// capacity counts the terminator and longer text is cut: "Hello" with a capacity of 4 gives "Hel"
// and the answer 3.
UINT Win32Dialogs::ItemText(HWND dialog, INT id, WCHAR* buffer, INT capacity) {
  return GetDlgItemTextW(As<::HWND>(dialog), id, Api(buffer), capacity);
}

bool Win32Dialogs::SetItemText(HWND dialog, INT id, const WCHAR* text) {
  return SetDlgItemTextW(As<::HWND>(dialog), id, Api(text)) != FALSE;
}

// A value of 0 is also what a failed conversion gives; only translated tells them apart. With
// isSigned a negative number comes back as its unsigned bit pattern, so "-5" reads as 4294967291
// until the caller casts it.
UINT Win32Dialogs::ItemInt(HWND dialog, INT id, BOOL* translated, bool isSigned) {
  ::BOOL apiTranslated = FALSE;
  const UINT value = GetDlgItemInt(As<::HWND>(dialog), id, &apiTranslated, isSigned);
  if (translated != nullptr) *translated = apiTranslated;
  return value;
}

bool Win32Dialogs::CheckButton(HWND dialog, INT id, UINT state) {
  return CheckDlgButton(As<::HWND>(dialog), id, state) != FALSE;
}

UINT Win32Dialogs::ButtonState(HWND dialog, INT id) { return IsDlgButtonChecked(As<::HWND>(dialog), id); }

bool Win32Dialogs::CheckRadio(HWND dialog, INT first, INT last, INT checked) {
  return CheckRadioButton(As<::HWND>(dialog), first, last, checked) != FALSE;
}

bool Win32Dialogs::WindowRect(HWND window, UiRect* rect) {
  ::RECT area{};
  if (rect == nullptr || GetWindowRect(As<::HWND>(window), &area) == FALSE) return false;
  *rect = {area.left, area.top, area.right, area.bottom};
  return true;
}

bool Win32Dialogs::ClientRect(HWND window, UiRect* rect) {
  ::RECT area{};
  if (rect == nullptr || GetClientRect(As<::HWND>(window), &area) == FALSE) return false;
  *rect = {area.left, area.top, area.right, area.bottom};
  return true;
}

// Converts in place through a copy, so a failure leaves the point as it was. With the client
// area's corner at (100, 50) on the screen, (130, 70) becomes (30, 20).
bool Win32Dialogs::ToClient(HWND window, UiPoint* point) {
  if (point == nullptr) return false;
  ::POINT apiPoint{point->x, point->y};
  if (ScreenToClient(As<::HWND>(window), &apiPoint) == FALSE) return false;
  *point = {apiPoint.x, apiPoint.y};
  return true;
}

void Win32Dialogs::DetachInputMethod(HWND window) { ImmAssociateContext(As<::HWND>(window), nullptr); }

// The procedure must go through CallWindowProcW: a value read with GetWindowLongPtrW may be a
// handle that only this function can resolve, not an address to call.
LRESULT Win32Dialogs::CallWindowProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(reinterpret_cast<::WNDPROC>(procedure), As<::HWND>(window), message, wParam, lParam);
}

}  // namespace zl::win32
