// The user interface: dialogs and property-sheet pages from the dialog templates of a
// module, their controls, message boxes, beeps, help, the shell and drawing on a window.
// Each operation has the semantics of the Windows function named beside it; the messages,
// their records and the style bits are in interface/window_messages.h and
// interface/window_styles.h.
#pragma once

#include "interface/win_types.h"

namespace zl {

// A point and a rectangle in pixels, laid out as the system's POINT and RECT.
struct UiPoint {
  LONG x = 0;
  LONG y = 0;
};
struct UiRect {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

// A palette colour, laid out as the system's PALETTEENTRY.
struct UiPaletteEntry {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
  BYTE flags = 0;
};

class UiPort {
 public:
  // ---- Dialogs --------------------------------------------------------------------------

  // CreateDialogParamW: a modeless dialog (a property-sheet page) from the template
  // `templateId` of `module`; the procedure gets `param` with WM_INITDIALOG. Null when the
  // template is missing or cannot be built (the last error says why).
  virtual HWND CreateModelessDialog(HMODULE module, UINT templateId, HWND parent, DLGPROC procedure,
                                    LPARAM param) = 0;
  // DialogBoxParamW: runs a modal dialog over owner and answers what the dialog ended
  // with (EndDialog), or -1 when it cannot be created.
  virtual INT_PTR RunModalDialog(HMODULE module, UINT templateId, HWND owner, DLGPROC procedure,
                                 LPARAM param) = 0;
  // EndDialog.
  virtual bool EndDialog(HWND dialog, INT_PTR result) = 0;

  // ---- Windows and messages -----------------------------------------------------------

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
  // the previous value.
  virtual LONG_PTR WindowData(HWND window, INT index) = 0;
  virtual LONG_PTR SetWindowData(HWND window, INT index, LONG_PTR value) = 0;

  // IsWindow and DestroyWindow.
  virtual bool Exists(HWND window) = 0;
  virtual bool Destroy(HWND window) = 0;
  // EnableWindow (answers whether the window was disabled before) and IsWindowEnabled.
  virtual bool Enable(HWND window, bool enable) = 0;
  virtual bool IsEnabled(HWND window) = 0;
  // ShowWindow (answers whether the window was visible before) and IsWindowVisible.
  virtual bool Show(HWND window, INT command) = 0;
  virtual bool IsVisible(HWND window) = 0;
  // SetFocus (answers the window that had the focus) and GetFocus.
  virtual HWND SetFocus(HWND window) = 0;
  virtual HWND Focus() = 0;

  // ---- Control contents -----------------------------------------------------------------

  // GetDlgItemTextW: copies at most capacity - 1 units and a terminator; answers the
  // units copied.
  virtual UINT ItemText(HWND dialog, INT id, WCHAR* buffer, INT capacity) = 0;
  // SetDlgItemTextW.
  virtual bool SetItemText(HWND dialog, INT id, const WCHAR* text) = 0;
  // GetDlgItemInt and SetDlgItemInt.
  virtual UINT ItemInt(HWND dialog, INT id, BOOL* translated, bool isSigned) = 0;
  virtual bool SetItemInt(HWND dialog, INT id, UINT value, bool isSigned) = 0;
  // CheckDlgButton, IsDlgButtonChecked and CheckRadioButton.
  virtual bool CheckButton(HWND dialog, INT id, UINT state) = 0;
  virtual UINT ButtonState(HWND dialog, INT id) = 0;
  virtual bool CheckRadio(HWND dialog, INT first, INT last, INT checked) = 0;

  // ---- Geometry -------------------------------------------------------------------------

  // GetWindowRect (screen coordinates), GetClientRect and ScreenToClient.
  virtual bool WindowRect(HWND window, UiRect* rect) = 0;
  virtual bool ClientRect(HWND window, UiRect* rect) = 0;
  virtual bool ToClient(HWND window, UiPoint* point) = 0;

  // ---- What the user is shown -----------------------------------------------------------

  // MessageBoxW: a null caption gives the system's default caption. Answers the button
  // the user chose (IDOK, IDCANCEL, ...).
  virtual INT ShowMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style) = 0;
  // MessageBeep.
  virtual bool SoundBeep(UINT type) = 0;
  // WinHelpW.
  virtual bool ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) = 0;
  // ShellExecuteW: answers a value above 32 on success.
  virtual INT_PTR OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                                const WCHAR* directory, INT show) = 0;
  // ImmAssociateContext(window, null): keyboard input reaches the window without the
  // input method.
  virtual void DetachInputMethod(HWND window) = 0;
  // FormatMessageW from the system, in the user's default language, for an error code.
  virtual WString ErrorText(DWORD error) = 0;

  // ---- Resources of a module ------------------------------------------------------------

  // LoadStringW: copies at most capacity - 1 units and a terminator; answers the units
  // copied (0 when the string is missing).
  virtual INT LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) = 0;
  // LoadIconW: a shared icon, valid while the module is loaded; null when missing.
  virtual HICON LoadIconResource(HMODULE module, UINT id) = 0;
  // FindResourceW, LoadResource, LockResource and SizeofResource of a bitmap (RT_BITMAP):
  // the packed DIB (BITMAPINFOHEADER, colour table, bits) and its size; null when missing.
  // The bytes are valid while the module is loaded.
  virtual const BYTE* FindBitmapResource(HMODULE module, UINT id, DWORD* size) = 0;

  // ---- Drawing on a window --------------------------------------------------------------

  // GetDC and ReleaseDC.
  virtual HDC WindowDc(HWND window) = 0;
  virtual bool ReleaseDc(HWND window, HDC dc) = 0;
  // GetSysColor.
  virtual COLORREF SystemColour(INT index) = 0;
  // CreatePalette of a LOGPALETTE (version 0x300) holding the entries; SelectPalette(dc,
  // palette, FALSE) answering the palette it replaces; RealizePalette; DeleteObject.
  virtual HPALETTE CreatePaletteOf(const UiPaletteEntry* entries, WORD count) = 0;
  virtual HPALETTE SelectPalette(HDC dc, HPALETTE palette) = 0;
  virtual UINT RealizePalette(HDC dc) = 0;
  virtual bool DeletePalette(HPALETTE palette) = 0;
  // SetDIBitsToDevice with DIB_RGB_COLORS: the whole packed DIB with its top-left corner at
  // (x, y).
  virtual bool DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) = 0;
  // A bitmap resource of module in its own size with its top-left corner at (x, y), every
  // pixel of colour `transparent` leaving the device as it was: a monochrome mask with
  // that colour as background ANDed on, then a copy with the masked pixels black ORed on
  // (LoadBitmapW, memory DCs and BitBlt with SRCAND and SRCPAINT).
  virtual bool DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId,
                                     COLORREF transparent) = 0;
  // A one-pixel solid pen of colour, MoveToEx to the first point and LineTo each further
  // point (the last point is not drawn); the DC's pen is restored and the pen deleted.
  virtual bool DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) = 0;

 protected:
  ~UiPort() = default;
};

}  // namespace zl
