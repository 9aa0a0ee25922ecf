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
  // GetOpenFileNameW with OFN_EXPLORER: the open-file dialog over owner, titled title,
  // opening in folder and offering the filter's pairs (a display text and its patterns, each
  // ended by a NUL, the list by one more). file (fileUnits long) holds the chosen path on
  // return; false when the user cancelled or the dialog failed.
  virtual bool ChooseFileToOpen(HWND owner, const WCHAR* title, const WCHAR* folder, const WCHAR* filter, WCHAR* file,
                                DWORD fileUnits) = 0;
  // FormatMessageW from the system, in the user's default language, for an error code.
  virtual WString ErrorText(DWORD error) = 0;

 protected:
  ~NoticePort() = default;
};

}  // namespace zl
