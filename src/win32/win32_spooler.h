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

  // Copies the files named by path into the driver directory, where the spooler takes them
  // from into its version-3 folder (APD_COPY_NEW_FILES). A driver that names no driver file
  // runs on the system's PostScript driver (core_driver.h).
  bool AddPrinterDriver(const DriverInstall& driver) override;
  // Adds a local printer on the FILE: port with the WinPrint print processor, or points an
  // existing printer of that name at the driver.
  bool AddPrinter(const WCHAR* printerName, const WCHAR* driverName) override;
};

}  // namespace zl::win32
