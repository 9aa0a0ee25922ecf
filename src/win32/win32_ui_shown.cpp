// What the user is shown (message boxes, beeps, help, the shell, the input method, the
// system's error texts) and the resources of a module, through user32, shell32 and imm32.
#include "win32/win32_ui.h"

#include "win32/win32_handles.h"

// After windows_api.h: these need the base declarations of <windows.h>.
#include <imm.h>
#include <shellapi.h>

namespace zl::win32 {

INT Win32Ui::ShowMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style) {
  return MessageBoxW(As<::HWND>(owner), Api(text), Api(caption), style);
}

bool Win32Ui::SoundBeep(UINT type) { return MessageBeep(type) != FALSE; }

bool Win32Ui::ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) {
  return WinHelpW(As<::HWND>(window), Api(helpFile), command, data) != FALSE;
}

INT_PTR Win32Ui::OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                               const WCHAR* directory, INT show) {
  // The answer is an HINSTANCE only for compatibility; it holds a number.
  return reinterpret_cast<INT_PTR>(
      ShellExecuteW(As<::HWND>(owner), Api(verb), Api(file), Api(parameters), Api(directory), show));
}

void Win32Ui::DetachInputMethod(HWND window) { ImmAssociateContext(As<::HWND>(window), nullptr); }

WString Win32Ui::ErrorText(DWORD error) {
  wchar_t* text = nullptr;
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument receives the allocation.
  const DWORD length = FormatMessageW(kFlags, nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  WString result = length != 0 ? WString(reinterpret_cast<const WCHAR*>(text), length) : WString();
  LocalFree(text);
  return result;
}

INT Win32Ui::LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) {
  // A capacity of 0 would make LoadStringW store a pointer to the resource in the buffer.
  if (buffer == nullptr || capacity <= 0) return 0;
  buffer[0] = 0;
  return LoadStringW(As<::HINSTANCE>(module), id, Api(buffer), capacity);
}

HICON Win32Ui::LoadIconResource(HMODULE module, UINT id) {
  return LoadIconW(As<::HINSTANCE>(module), ResourceName(id));
}

const BYTE* Win32Ui::FindBitmapResource(HMODULE module, UINT id, DWORD* size) {
  if (size != nullptr) *size = 0;
  const ::HMODULE apiModule = As<::HMODULE>(module);
  const HRSRC found = FindResourceW(apiModule, ResourceName(id), MAKEINTRESOURCEW(2));  // RT_BITMAP
  const HGLOBAL loaded = found != nullptr ? LoadResource(apiModule, found) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return nullptr;
  if (size != nullptr) *size = SizeofResource(apiModule, found);
  return static_cast<const BYTE*>(bytes);
}

}  // namespace zl::win32
