// The POSIX stand-in for the print spooler: a folder, the printer store, that holds each
// printer and each installed driver in plain INI files.
//
//   STORE/drivers/W32X86/               driver directory for "Windows NT x86"
//   STORE/drivers/x64/                  driver directory for "Windows x64"
//   STORE/drivers/<dir>/3/              the installed driver files (version-3 folder)
//   STORE/drivers/color/                the colour directory: installed ICC profiles
//   STORE/windows/                      the Windows directory, where INI files named
//                                       without a folder lie
//   STORE/drivers/<dir>/3/<driver>.driver
//       [Driver] Name, DriverFile, ConfigFile, DataFile, HelpFile (file names in 3/),
//                DependentFile1 … DependentFileN (file names in 3/, in order)
//   STORE/printers/<printer>.printer
//       [Printer] Name, Driver, Environment
//       [PrinterData] NAME=TYPE:HEX  (registry type number, then the value's bytes in hex)
//
// Names are kept exactly as given, blanks included (stored in quotes). File names of drivers
// and printers are their names with '%', '/' and '\' written as %25, %2F and %5C. Names
// compare case-insensitively, as the spooler's do. Installation refuses the names the
// spooler refuses: a printer name that is empty, longer than 220 units or holds '\' or ','
// (ERROR_INVALID_PRINTER_NAME); a driver name that is empty, longer than 255 units or
// holds '\' (ERROR_INVALID_PARAMETER); either with a control character. A printer opened
// only for use (PRINTER_ACCESS_USE) cannot write its data; opening one for full access
// needs a writable printer file and a process running as an administrator (ProcessUser).
#pragma once

#include <optional>
#include <string>

#include "install/installation.h"
#include "platform/profile_port.h"
#include "platform/spooler_port.h"

namespace zl::posix {

class PosixSpooler final : public SpoolerPort {
 public:
  // Reads and writes the store's records through records, the process's one INI reader,
  // so that a record read again comes from its cache; it must outlive the spooler.
  explicit PosixSpooler(ProfilePort& records) : records_(records) {}

  // Uses the store in root; an empty root means none is chosen, and every call fails.
  void SetRoot(std::string root) { root_ = std::move(root); }
  const std::string& Root() const { return root_; }
  // The stand-in for the Windows directory; empty when no store is chosen.
  std::string WindowsDirectory() const { return root_.empty() ? std::string() : root_ + "/windows"; }

  HANDLE OpenPrinter(const WCHAR* name, DWORD access) override;
  bool ClosePrinter(HANDLE printer) override;
  std::optional<WString> DriverName(HANDLE printer) override;
  std::optional<std::vector<WString>> DependentFiles(HANDLE printer) override;
  std::optional<WString> DriverDirectory(const WCHAR* environment, DWORD capacityUnits) override;
  DWORD GetPrinterData(HANDLE printer, const WCHAR* name, PrinterDataValue& value) override;
  DWORD SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) override;
  // [Printer] Attributes of the printer's file; 0 when it has none.
  std::optional<DWORD> PrinterAttributes(HANDLE printer) override;

  // The store's own installation, which the host reaches through install/installation.h.
  bool AddPrinterDriver(const DriverInstall& driver);
  bool AddPrinter(const WCHAR* printerName, const WCHAR* driverName);
  bool SetAttributes(const WCHAR* printerName, DWORD attributes);

 private:
  struct OpenedPrinter;
  OpenedPrinter* Opened(HANDLE printer);
  std::optional<std::string> DriverDirectoryPath(WStringView environment) const;
  std::string PrinterFile(WStringView printerName) const;
  std::optional<std::string> DriverFile(const OpenedPrinter& printer) const;
  WString ReadValue(const std::string& file, const WCHAR* section, const WCHAR* key) const;
  bool WriteValue(const std::string& file, const WCHAR* section, const WCHAR* key, const WString& value);
  bool WriteName(const std::string& file, const WCHAR* section, const WCHAR* key, WStringView name);

  ProfilePort& records_;
  std::string root_;
};

}  // namespace zl::posix
