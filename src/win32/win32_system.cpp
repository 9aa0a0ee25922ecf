/*
 * Answers small system queries and converts text between UTF-16 and the ANSI code page. Each
 * conversion calls the API twice, first for the length and then for the text, and returns an empty
 * string for empty or oversized input.
 */
#include "win32/win32_system.h"

#include <climits>

#include "win32/windows_api.h"

namespace zl::win32 {
namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);

RtlGetVersionFunction FindRtlGetVersion() {
  // Takes no reference on the module, so there is nothing to release; ntdll is mapped into every
  // Windows process.
  const ::HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr) return nullptr;
  // Through void*: the exported address has no prototype of its own.
  return reinterpret_cast<RtlGetVersionFunction>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
}

bool FitsTheApi(std::size_t length) {
  // The conversion functions take the length as an int, so a larger one would turn wrong in the
  // cast.
  if (length <= INT_MAX) return true;
  ::SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

}  // namespace

DWORD Win32System::TickCount() { return GetTickCount(); }

std::optional<OsVersion> Win32System::Version() {
  RTL_OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (const RtlGetVersionFunction rtlGetVersion = FindRtlGetVersion()) {
    // 0 is STATUS_SUCCESS; any other status falls through to GetVersionExW.
    if (rtlGetVersion(&info) == 0) return OsVersion{info.dwMajorVersion, info.dwMinorVersion};
  }
  if (GetVersionExW(&info) == FALSE) return std::nullopt;
  return OsVersion{info.dwMajorVersion, info.dwMinorVersion};
}

DWORD Win32System::LastError() { return GetLastError(); }

void Win32System::SetLastError(DWORD error) { ::SetLastError(error); }

std::string Win32System::ToAnsi(WStringView text) {
  if (text.empty() || !FitsTheApi(text.size())) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  // With an explicit length the count includes no terminator: three ASCII letters need 3 bytes. A
  // failure gives 0 and so an empty result.
  const int needed = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, length, out.data(), needed, nullptr, nullptr);
  return out;
}

WString Win32System::FromAnsi(std::string_view text) {
  if (text.empty() || !FitsTheApi(text.size())) return {};
  const int length = static_cast<int>(text.size());
  const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  WString out(static_cast<std::size_t>(needed), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(out.data()), needed);
  return out;
}

}  // namespace zl::win32
