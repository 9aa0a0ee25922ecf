// What the user is shown (message boxes, beeps, help, the shell, the open-file dialog, the
// system's error texts) through user32, shell32 and comdlg32.
#include "win32/win32_ui.h"

#include "win32/win32_handles.h"

// After windows_api.h: it needs the base declarations of <windows.h>.
#include <commdlg.h>
#include <shellapi.h>

namespace zl::win32 {

INT Win32Notices::ShowMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style) {
  return MessageBoxW(As<::HWND>(owner), Api(text), Api(caption), style);
}

bool Win32Notices::ChooseFileToOpen(HWND owner, const WCHAR* title, const WCHAR* folder, const WCHAR* filter,
                                    WCHAR* file, DWORD fileUnits) {
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = As<::HWND>(owner);
  dialog.lpstrFilter = Api(filter);
  dialog.lpstrFile = reinterpret_cast<wchar_t*>(file);
  dialog.nMaxFile = fileUnits;
  dialog.lpstrInitialDir = Api(folder);
  dialog.lpstrTitle = Api(title);
  dialog.Flags = OFN_EXPLORER;
  return GetOpenFileNameW(&dialog) != FALSE;
}

bool Win32Notices::SoundBeep(UINT type) { return MessageBeep(type) != FALSE; }

bool Win32Notices::ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) {
  return WinHelpW(As<::HWND>(window), Api(helpFile), command, data) != FALSE;
}

INT_PTR Win32Notices::OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                                    const WCHAR* directory, INT show) {
  // The answer is an HINSTANCE only for compatibility; it holds a number.
  return reinterpret_cast<INT_PTR>(
      ShellExecuteW(As<::HWND>(owner), Api(verb), Api(file), Api(parameters), Api(directory), show));
}

WString Win32Notices::ErrorText(DWORD error) {
  wchar_t* text = nullptr;
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument receives the allocation.
  const DWORD length = FormatMessageW(kFlags, nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  WString result = length != 0 ? WString(reinterpret_cast<const WCHAR*>(text), length) : WString();
  LocalFree(text);
  return result;
}

}  // namespace zl::win32
