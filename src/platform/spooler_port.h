// The print spooler: printers, their drivers and their data.
#pragma once

#include <optional>
#include <vector>

#include "interface/win_types.h"

namespace zl {

inline constexpr DWORD PRINTER_ACCESS_USE = 0x00000008;
inline constexpr DWORD PRINTER_ALL_ACCESS = 0x000F000C;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD PRINTER_ATTRIBUTE_SHARED = 0x00000008;
inline constexpr DWORD PRINTER_ATTRIBUTE_NETWORK = 0x00000010;

// The environment whose driver directory the plug-in stores and builds paths from: the one
// the plug-in itself is built for, where its driver's files are installed. The POSIX
// stand-in plays a 32-bit x86 machine.
#if defined(_WIN64)
inline constexpr const WCHAR* kDriverEnvironment = u"Windows x64";
#else
inline constexpr const WCHAR* kDriverEnvironment = u"Windows NT x86";
#endif

struct PrinterDataValue {
  DWORD type = 0;
  std::vector<BYTE> bytes;
};

class SpoolerPort {
 public:
  // Opens a printer by name; null when it cannot be opened (the last error says why).
  virtual HANDLE OpenPrinter(const WCHAR* name, DWORD access) = 0;
  virtual bool ClosePrinter(HANDLE printer) = 0;

  // Driver information at level 1: the driver's (model) name.
  virtual std::optional<WString> DriverName(HANDLE printer) = 0;
  // Driver information at level 3: the dependent files as full paths, in stored order.
  virtual std::optional<std::vector<WString>> DependentFiles(HANDLE printer) = 0;

  // The printer-driver directory of the local machine for an environment. Fails when it
  // does not fit capacityUnits UTF-16 units with its terminator.
  virtual std::optional<WString> DriverDirectory(const WCHAR* environment, DWORD capacityUnits) = 0;

  // Printer data; both answer a Windows error code (ERROR_SUCCESS on success).
  virtual DWORD GetPrinterData(HANDLE printer, const WCHAR* name, PrinterDataValue& value) = 0;
  virtual DWORD SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) = 0;

  // The Attributes of the printer's level-2 information (PRINTER_ATTRIBUTE_*); nothing
  // when they cannot be read.
  virtual std::optional<DWORD> PrinterAttributes(HANDLE printer) = 0;

 protected:
  ~SpoolerPort() = default;
};

}  // namespace zl
