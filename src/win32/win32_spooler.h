// The print spooler through the Windows spooler functions (winspool).
#pragma once

#include "platform/spooler_port.h"

namespace zl::win32 {

class Win32Spooler final : public SpoolerPort {
 public:
  // A printer by name; no name is refused (ERROR_INVALID_PRINTER_NAME) rather than opening
  // the print server, which is no printer.
  HANDLE OpenPrinter(const WCHAR* name, DWORD access) override;
  bool ClosePrinter(HANDLE printer) override;
  // The printer's driver for the machine's own environment.
  std::optional<WString> DriverName(HANDLE printer) override;
  std::optional<std::vector<WString>> DependentFiles(HANDLE printer) override;
  std::optional<WString> DriverDirectory(const WCHAR* environment, DWORD capacityUnits) override;
  DWORD GetPrinterData(HANDLE printer, const WCHAR* name, PrinterDataValue& value) override;
  DWORD SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) override;
  std::optional<DWORD> PrinterAttributes(HANDLE printer) override;
};

}  // namespace zl::win32
