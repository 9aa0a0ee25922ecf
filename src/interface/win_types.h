// Fixed-width stand-ins for the Windows base types that cross the plug-in's boundary.
// They live in namespace zl so that they never clash with <windows.h>, which the Windows
// adapter includes beside them; their sizes match the Windows ones on every target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zl {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using BOOL = std::int32_t;
using HRESULT = std::int32_t;
using FLONG = std::uint32_t;
using WCHAR = char16_t;  // Windows' 16-bit WCHAR
using ULONG_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using LPARAM = std::intptr_t;
using WPARAM = std::uintptr_t;
using LRESULT = std::intptr_t;
using HANDLE = void*;
using HMODULE = void*;
using HWND = void*;
using HICON = void*;
using HDC = void*;
using HPALETTE = void*;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using COLORREF = DWORD;  // 0x00BBGGRR

using WString = std::u16string;
using WStringView = std::u16string_view;

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;

inline bool operator==(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}

static_assert(sizeof(GUID) == 16);
static_assert(sizeof(WCHAR) == 2);

// COM methods and exported functions use the standard calling convention on 32-bit x86.
#if defined(_WIN32) && defined(__i386__)
#define ZL_STDCALL __attribute__((stdcall))
#else
#define ZL_STDCALL
#endif

// A dialog procedure: answers non-zero when it handled the message.
using DLGPROC = INT_PTR(ZL_STDCALL*)(HWND, UINT, WPARAM, LPARAM);
using WNDPROC = LRESULT(ZL_STDCALL*)(HWND, UINT, WPARAM, LPARAM);

}  // namespace zl
