// The user interface through the Windows API: each call of the four ports is the Windows
// function named beside it in the port's header (user32, gdi32, shell32, imm32), one class
// and one file per port.
#pragma once

#include "platform/dialog_port.h"
#include "platform/drawing_port.h"
#include "platform/notice_port.h"
#include "platform/resource_port.h"

namespace zl::win32 {

// Defined in win32_ui_windows.cpp.
class Win32Dialogs final : public DialogPort {
 public:
  INT_PTR RunModalDialog(HMODULE module, UINT templateId, HWND owner, DLGPROC procedure, LPARAM param) override;
  bool EndDialog(HWND dialog, INT_PTR result) override;
  HWND DialogItem(HWND dialog, INT id) override;
  HWND Parent(HWND window) override;
  HWND FindChild(HWND parent, const WCHAR* className) override;
  LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT SendToItem(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam) override;
  bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  LONG_PTR WindowData(HWND window, INT index) override;
  LONG_PTR SetWindowData(HWND window, INT index, LONG_PTR value) override;
  bool Destroy(HWND window) override;
  bool Enable(HWND window, bool enable) override;
  bool IsEnabled(HWND window) override;
  bool Show(HWND window, INT command) override;
  HWND SetFocus(HWND window) override;
  UINT ItemText(HWND dialog, INT id, WCHAR* buffer, INT capacity) override;
  bool SetItemText(HWND dialog, INT id, const WCHAR* text) override;
  UINT ItemInt(HWND dialog, INT id, BOOL* translated, bool isSigned) override;
  bool CheckButton(HWND dialog, INT id, UINT state) override;
  UINT ButtonState(HWND dialog, INT id) override;
  bool CheckRadio(HWND dialog, INT first, INT last, INT checked) override;
  bool WindowRect(HWND window, UiRect* rect) override;
  bool ClientRect(HWND window, UiRect* rect) override;
  bool ToClient(HWND window, UiPoint* point) override;
  void DetachInputMethod(HWND window) override;
  LRESULT CallWindowProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Defined in win32_ui_shown.cpp.
class Win32Notices final : public NoticePort {
 public:
  INT ShowMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style) override;
  bool SoundBeep(UINT type) override;
  bool ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) override;
  // Following ShellExecute, a result above 32 means success and a smaller one is an error code.
  INT_PTR OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                        const WCHAR* directory, INT show) override;
  // The file buffer is read as well as written: it holds the name shown at first, so it must start
  // as a terminated text, if only an empty one.
  bool ChooseFileToOpen(HWND owner, const WCHAR* title, const WCHAR* folder, const WCHAR* filter, WCHAR* file,
                        DWORD fileUnits) override;
  WString ErrorText(DWORD error) override;
};

// Defined in win32_ui_resources.cpp.
class Win32Resources final : public ResourcePort {
 public:
  INT LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) override;
  HICON LoadIconResource(HMODULE module, UINT id) override;
  // The bytes belong to the module: they are not freed, and they last as long as it stays loaded.
  const BYTE* FindBitmapResource(HMODULE module, UINT id, DWORD* size) override;
};

// Defined in win32_ui_drawing.cpp.
class Win32Drawing final : public DrawingPort {
 public:
  // Each DC obtained here goes back through ReleaseDc with the same window.
  HDC WindowDc(HWND window) override;
  bool ReleaseDc(HWND window, HDC dc) override;
  COLORREF SystemColour(INT index) override;
  HPALETTE CreatePaletteOf(const UiPaletteEntry* entries, WORD count) override;
  // Returns the palette selected before; select it again before DeletePalette is called on the new
  // one. The colours take effect with RealizePalette.
  HPALETTE SelectPalette(HDC dc, HPALETTE palette) override;
  UINT RealizePalette(HDC dc) override;
  bool DeletePalette(HPALETTE palette) override;
  bool DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) override;
  bool DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId, COLORREF transparent) override;
  bool DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) override;
  // Belongs in the handling of WM_PAINT and is paired with EndPaint on the same record.
  HDC BeginPaint(HWND window, UiPaint* paint) override;
  bool EndPaint(HWND window, const UiPaint* paint) override;
  INT ClipBox(HDC dc, UiRect* rect) override;
  // A null rect marks the whole client area for repainting.
  bool InvalidateRect(HWND window, const UiRect* rect, bool erase) override;
};

}  // namespace zl::win32
