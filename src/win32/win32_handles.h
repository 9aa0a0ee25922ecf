// Conversions between the port's handle and text types and the Windows API's: the port's
// handles are untyped pointers, the API's are distinct pointer types of the same size.
//
// Include this after the port headers, as windows_api.h.
#pragma once

#include "win32/windows_api.h"

namespace zl::win32 {

// A port handle as the API handle type Handle (::HWND, ::HDC, ::HMODULE …).
template <typename Handle>
Handle As(void* handle) {
  return static_cast<Handle>(handle);
}

inline const wchar_t* Api(const WCHAR* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* Api(WCHAR* text) { return reinterpret_cast<wchar_t*>(text); }

// A resource id as the API's name pointer (MAKEINTRESOURCEW).
inline const wchar_t* ResourceName(UINT id) { return MAKEINTRESOURCEW(id); }

}  // namespace zl::win32
