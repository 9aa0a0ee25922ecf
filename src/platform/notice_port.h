// What the user is shown outside the plug-in's own dialogs: message boxes, beeps, help and
// documents opened through the shell. Kept apart so that a test or scenario can record and
// answer them. Each operation has the semantics of the Windows function named beside it.
#pragma once

#include "interface/win_types.h"

namespace zl {

class NoticePort {
 public:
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
  // FormatMessageW from the system, in the user's default language, for an error code.
  virtual WString ErrorText(DWORD error) = 0;

 protected:
  ~NoticePort() = default;
};

}  // namespace zl
