// The Windows headers as the Windows adapter uses them, and the casts between our UTF-16
// text (char16_t) and the API's (wchar_t, also 16 bits on Windows).
//
// Include this after the port headers: they declare constants (REG_SZ, PRINTER_ACCESS_USE,
// …) whose names <windows.h> defines as macros.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winspool.h>

#include "interface/win_types.h"

// The spooler and file ports' methods share their names with the ANSI/Unicode switch
// macros of <winspool.h> and <winbase.h>; the adapter calls the W functions by their full
// names.
#undef GetPrinterData
#undef OpenPrinter
#undef ReplaceFile
#undef SetPrinterData

namespace zl::win32 {

static_assert(sizeof(wchar_t) == sizeof(WCHAR));

// Many API parameters that only read a text are declared without const.
inline wchar_t* ApiText(const WCHAR* text) { return const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(text)); }

inline WString FromApi(const wchar_t* text) {
  return text == nullptr ? WString() : WString(reinterpret_cast<const WCHAR*>(text));
}

}  // namespace zl::win32
