// What the headless toolkit tells the program that hosts it and asks of it, as a window
// hook and replaced imports tell the Windows host: that a modal dialog, a message box or an
// open-file dialog is about to run (the host then plays the user's part), and what the user
// was shown. Without hooks, modal dialogs are closed with Esc, message boxes answered with
// Enter, open-file dialogs cancelled, and nothing is recorded.
#pragma once

#include <optional>
#include <vector>

#include "interface/win_types.h"

namespace zl::posix::ui {

class HeadlessHooks {
 public:
  // ---- About to run -------------------------------------------------------------------------
  // A modal dialog was made from its template; it may have ended while it was made, and then
  // it does not run.
  virtual void ModalDialogMade(HWND dialog, HMODULE module, UINT templateId, WStringView caption) = 0;
  // The dialog, shown with this title, is about to run: the host plays the user's part
  // inside this call.
  virtual void ModalDialogRuns(HWND dialog, UINT templateId, WStringView title) = 0;
  // The dialog ended with result (0 when it never ended); stayedOpen: even Esc, pressed for a
  // user who left it open, did not end it.
  virtual void ModalDialogEnded(HWND dialog, UINT templateId, INT_PTR result, bool stayedOpen) = 0;
  // A message box with these buttons (in their order) is about to be shown: the button the
  // user presses, which must be one of them; none: Enter.
  virtual std::optional<INT> MessageBoxAnswer(WStringView text, const std::vector<INT>& buttons) = 0;
  // An open-file dialog is about to be shown: the path the user chooses; none: Cancel.
  virtual std::optional<WString> FileToOpen() = 0;

  // ---- Shown --------------------------------------------------------------------------------
  virtual void ShowedMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style, INT answer) = 0;
  virtual void SoundedBeep(UINT type) = 0;
  // controlId: the window's id, 0 for a dialog.
  virtual void ShowedHelp(HWND window, INT controlId, const WCHAR* helpFile, UINT command, ULONG_PTR data) = 0;
  virtual void OpenedWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                               const WCHAR* directory, INT show) = 0;
  // filter: the filter's texts joined by '|'; chosen: the path the dialog answered, null when
  // it was cancelled.
  virtual void ShowedOpenFile(HWND owner, const WCHAR* title, const WCHAR* folder, WStringView filter,
                              const WString* chosen) = 0;

 protected:
  ~HeadlessHooks() = default;
};

// The toolkit calls hooks from now on; null: none.
void SetHeadlessHooks(HeadlessHooks* hooks);

}  // namespace zl::posix::ui
