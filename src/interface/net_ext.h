// The network-extension library of the printer family: four exports that take ANSI
// strings and use the caller-cleans calling convention. The library asks a printer on the
// network which options it has installed and leaves the answer in an INI file of its own.
#pragma once

#include "interface/win_types.h"

#if defined(_WIN32) && defined(__i386__)
#define ZL_CDECL __attribute__((cdecl))
#else
#define ZL_CDECL
#endif

namespace zl {

// GetNetextCapability and IsValidPort: non-zero when the library can serve the printer,
// and when the printer's port can be queried now.
using NetExtPrinterQuery = BOOL(ZL_CDECL*)(const char* printerName);
// ReadPrinterOption32: non-zero when the printer's installed options were read.
using NetExtReadOptions = BOOL(ZL_CDECL*)(const char* printerName, DWORD, DWORD, DWORD, DWORD what);
// GetDataFileName: non-zero when buffer (size bytes) holds the path of the result file.
using NetExtDataFileName = BOOL(ZL_CDECL*)(const char* printerName, char* buffer, DWORD size);

inline constexpr const char* kNetExtCapabilityExport = "GetNetextCapability";
inline constexpr const char* kNetExtPortExport = "IsValidPort";
inline constexpr const char* kNetExtReadOptionsExport = "ReadPrinterOption32";
inline constexpr const char* kNetExtDataFileExport = "GetDataFileName";

// The fifth argument of ReadPrinterOption32: every installable option.
inline constexpr DWORD kNetExtAllOptions = 0x00800080;
// The result file's path buffer, in bytes with the terminator.
inline constexpr DWORD kNetExtPathBytes = 260;
// The ANSI printer name, in bytes without the terminator.
inline constexpr std::size_t kNetExtPrinterNameBytes = 220;

}  // namespace zl
