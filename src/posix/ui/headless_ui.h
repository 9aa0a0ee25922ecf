// The headless user interface: the user-interface ports on our stand-ins. Dialogs and pages
// are built from the compiled resources embedded in the modules, their controls behave and
// notify as the Windows controls do, modal dialogs and message boxes are played from
// queued scripts, everything the user is shown is recorded, and each dialog draws into an
// in-memory picture.
#pragma once

#include <string>

#include "platform/dialog_port.h"
#include "platform/drawing_port.h"
#include "platform/notice_port.h"
#include "platform/resource_port.h"
#include "posix/ui/bitmap_cache.h"
#include "posix/ui/deferred_drawing.h"
#include "posix/ui/drawing_objects.h"
#include "posix/ui/icon_table.h"
#include "posix/ui/modal_scripts.h"
#include "posix/ui/module_resources.h"
#include "platform/notice_transcript.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {

class DialogWindow;

// One toolkit behind the four user-interface ports, as they share its windows, its record
// of what was shown and its drawing objects.
class HeadlessUi final : public DialogPort, public NoticePort, public ResourcePort, public DrawingPort {
 public:
  // ---- The ports --------------------------------------------------------------------------
  // Dialogs and controls (headless_ui.cpp, headless_ui_contents.cpp).
  HWND CreateModelessDialog(HMODULE module, UINT templateId, HWND parent, DLGPROC procedure, LPARAM param) override;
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

  bool Exists(HWND window) override;
  bool Destroy(HWND window) override;
  bool Enable(HWND window, bool enable) override;
  bool IsEnabled(HWND window) override;
  bool Show(HWND window, INT command) override;
  bool IsVisible(HWND window) override;
  HWND SetFocus(HWND window) override;
  HWND Focus() override;

  UINT ItemText(HWND dialog, INT id, WCHAR* buffer, INT capacity) override;
  bool SetItemText(HWND dialog, INT id, const WCHAR* text) override;
  UINT ItemInt(HWND dialog, INT id, BOOL* translated, bool isSigned) override;
  bool SetItemInt(HWND dialog, INT id, UINT value, bool isSigned) override;
  bool CheckButton(HWND dialog, INT id, UINT state) override;
  UINT ButtonState(HWND dialog, INT id) override;
  bool CheckRadio(HWND dialog, INT first, INT last, INT checked) override;
  void DetachInputMethod(HWND window) override;

  bool WindowRect(HWND window, UiRect* rect) override;
  bool ClientRect(HWND window, UiRect* rect) override;
  bool ToClient(HWND window, UiPoint* point) override;
  // Subclassing (headless_ui_subclass.cpp).
  LRESULT CallWindowProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  // What the user is shown (headless_ui_shown.cpp).
  INT ShowMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style) override;
  bool SoundBeep(UINT type) override;
  bool ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) override;
  INT_PTR OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                        const WCHAR* directory, INT show) override;
  bool ChooseFileToOpen(HWND owner, const WCHAR* title, const WCHAR* folder, const WCHAR* filter, WCHAR* file,
                        DWORD fileUnits) override;
  WString ErrorText(DWORD error) override;

  // Resources of a module (headless_ui_shown.cpp).
  INT LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) override;
  HICON LoadIconResource(HMODULE module, UINT id) override;
  const BYTE* FindBitmapResource(HMODULE module, UINT id, DWORD* size) override;

  // Drawing (headless_ui_drawing.cpp).
  HDC WindowDc(HWND window) override;
  bool ReleaseDc(HWND window, HDC dc) override;
  COLORREF SystemColour(INT index) override;
  HPALETTE CreatePaletteOf(const UiPaletteEntry* entries, WORD count) override;
  HPALETTE SelectPalette(HDC dc, HPALETTE palette) override;
  UINT RealizePalette(HDC dc) override;
  bool DeletePalette(HPALETTE palette) override;
  bool DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) override;
  bool DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId, COLORREF transparent) override;
  bool DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) override;
  // Painting (headless_ui_painting.cpp).
  HDC BeginPaint(HWND window, UiPaint* paint) override;
  bool EndPaint(HWND window, const UiPaint* paint) override;
  INT ClipBox(HDC dc, UiRect* rect) override;
  bool InvalidateRect(HWND window, const UiRect* rect, bool erase) override;

  // ---- The toolkit, for user actions, property sheets, tests and the host ---------------
  WindowManager& Windows() { return windows_; }
  const IconTable& Icons() const { return icons_; }
  // What the user was shown.
  Transcript& Shown() { return transcript_; }
  // What the user will do in the coming modal dialogs and message boxes.
  ModalScripts& Scripts() { return scripts_; }
  // Device contexts and palettes not yet released or deleted.
  std::size_t LiveDrawingObjects() const { return drawing_.LiveObjects(); }

  // What the message loop does when idle: delivers the posted messages and WM_PAINT, and
  // notes every visible dialog that needs drawing. The toolkit paints a dialog, and the
  // drawing calls made on it, only when its picture is asked for (CurrentCanvas, Paint).
  void PumpMessages();
  // Draws a dialog's picture afresh now, sending WM_DRAWITEM for its owner-drawn controls.
  void Paint(HWND dialog);
  // A dialog's picture as the screen shows it: what the message loop left to paint, then
  // the drawing calls made since; null for a window that is no dialog.
  gfx::Picture* CurrentCanvas(HWND dialog);
  // Whether a modal dialog has been ended with EndDialog.
  bool DialogEnded(HWND dialog) const;

 private:
  const DialogTemplate* FindTemplate(HMODULE module, UINT templateId, const ModuleResources** resources);
  void RunScript(HWND dialog, UINT templateId, bool& scripted);
  void Record(ShownEvent event) { transcript_.Add(std::move(event)); }
  // GWLP_WNDPROC: the subclass in front of the window, or the toolkit's class procedure.
  static WNDPROC WindowProcedure(const Window& window);
  static void Subclass(Window& window, WNDPROC procedure);
  // Draws on the picture of a device context's dialog: at once while the toolkit paints the
  // dialog, else kept for when its picture is asked for.
  void Draw(const DeviceContext& context, DeferredDrawing::Operation draw);
  void PaintNow(DialogWindow& dialog);

  WindowManager windows_;
  Transcript transcript_;
  ModalScripts scripts_;
  DrawingObjects drawing_;
  IconTable icons_;
  BitmapCache bitmaps_;
};

// The process's toolkit, behind zl::Dialogs(), Notices(), Resources() and Drawing() on POSIX.
HeadlessUi& Headless();

}  // namespace zl::posix::ui
