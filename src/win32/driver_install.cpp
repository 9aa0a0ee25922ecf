// Installing drivers and adding printers through the Windows spooler, which the host does
// before it loads the plug-in. Built into zlinstall, which the plug-in does not link.
#include <map>
#include <vector>

#include "install/installation.h"
#include "platform/platform.h"
#include "win32/core_driver.h"
#include "win32/windows_api.h"

namespace zl {
namespace {

using win32::ApiText;

// The longest driver directory the installation accepts.
constexpr DWORD kDirectoryUnits = 32768;

// Names without a folder (the system's driver files) are the spooler's to find.
bool IsPath(const WString& file) { return file.find_first_of(u"\\/:") != WString::npos; }

WString FileName(const WString& path) { return path.substr(path.find_last_of(u"\\/:") + 1); }

// The spooler installs a driver from files in the driver directory: the files named by
// path are copied there first, and removed again once the spooler has made its own
// copies (or when a copy fails).
class StagedFiles {
 public:
  StagedFiles(const DriverInstall& driver, const WString& directory) {
    std::vector<const WString*> files = {&driver.driverFile, &driver.configFile, &driver.dataFile, &driver.helpFile};
    for (const WString& file : driver.dependentFiles) files.push_back(&file);
    for (const WString* file : files) {
      if (!IsPath(*file)) continue;
      const WString copy = directory + u"\\" + FileName(*file);
      if (CopyFileW(ApiText(file->c_str()), ApiText(copy.c_str()), FALSE) == FALSE) return;
      copies_[*file] = copy;
    }
    complete_ = true;
  }
  ~StagedFiles() {
    const DWORD error = GetLastError();
    for (const auto& [original, copy] : copies_) DeleteFileW(ApiText(copy.c_str()));
    ::SetLastError(error);
  }
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // False when a file could not be copied (the last error says why).
  bool Complete() const { return complete_; }
  // Where the spooler finds a file: its copy, or the name as it was given.
  WString Path(const WString& file) const {
    const auto copy = copies_.find(file);
    return copy == copies_.end() ? file : copy->second;
  }

 private:
  std::map<WString, WString> copies_;
  bool complete_ = false;
};

// The spooler's list form: each text with its terminator, then an empty text.
WString MultiText(const std::vector<WString>& texts) {
  WString list;
  for (const WString& text : texts) {
    list += text;
    list += u'\0';
  }
  list += u'\0';
  return list;
}

wchar_t* OptionalText(const WString& text) { return text.empty() ? nullptr : ApiText(text.c_str()); }

bool PrinterExists(const WCHAR* printerName) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
  ::HANDLE printer = nullptr;
  if (OpenPrinterW(ApiText(printerName), &printer, &defaults) == FALSE) return false;
  ::ClosePrinter(printer);
  return true;
}

// Points an existing printer at another driver.
bool UseDriver(const WCHAR* printerName, const WCHAR* driverName) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ::HANDLE printer = nullptr;
  if (OpenPrinterW(ApiText(printerName), &printer, &defaults) == FALSE) return false;
  ::DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed, 0);
  bool changed = needed != 0 && GetPrinterW(printer, 2, buffer.data(), needed, &needed) != FALSE;
  if (changed) {
    reinterpret_cast<PRINTER_INFO_2W*>(buffer.data())->pDriverName = ApiText(driverName);
    changed = SetPrinterW(printer, 2, buffer.data(), 0) != FALSE;
  }
  const DWORD error = GetLastError();
  ::ClosePrinter(printer);
  ::SetLastError(error);
  return changed;
}

}  // namespace

// Copies the files named by path into the driver directory, where the spooler takes them
// from into its version-3 folder (APD_COPY_NEW_FILES). A driver that names no driver file
// runs on the system's PostScript driver (core_driver.h).
bool InstallPrinterDriver(const DriverInstall& driver) {
  if (driver.name.empty() || driver.dataFile.empty()) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const auto directory =
      Spooler().DriverDirectory(driver.environment.empty() ? nullptr : driver.environment.c_str(), kDirectoryUnits);
  if (!directory) return false;
  const StagedFiles staged(driver, *directory);
  if (!staged.Complete()) return false;

  const win32::CoreDriverFiles core = win32::SystemPostScriptDriver();
  const WString driverFile = staged.Path(driver.driverFile.empty() ? WString(core.driverFile) : driver.driverFile);
  const WString configFile = staged.Path(driver.configFile.empty() ? WString(core.configFile) : driver.configFile);
  const WString dataFile = staged.Path(driver.dataFile);
  const WString helpFile = staged.Path(driver.helpFile);
  std::vector<WString> dependents;
  for (const WString& file : driver.dependentFiles) dependents.push_back(staged.Path(file));
  const WString dependentList = MultiText(dependents);

  DRIVER_INFO_3W info{};
  info.cVersion = 3;
  info.pName = ApiText(driver.name.c_str());
  info.pEnvironment = OptionalText(driver.environment);
  info.pDriverPath = ApiText(driverFile.c_str());
  info.pDataFile = ApiText(dataFile.c_str());
  info.pConfigFile = ApiText(configFile.c_str());
  info.pHelpFile = OptionalText(helpFile);
  info.pDependentFiles = ApiText(dependentList.c_str());
  return AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&info), APD_COPY_NEW_FILES) != FALSE;
}

// Adds a local printer on the FILE: port with the WinPrint print processor, or points an
// existing printer of that name at the driver.
bool InstallPrinter(const WCHAR* printerName, const WCHAR* driverName) {
  if (printerName == nullptr || *printerName == 0 || driverName == nullptr || *driverName == 0) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // Windows refuses a second printer of the same name, where Wine adds it again; an
  // existing printer is pointed at the driver instead.
  if (PrinterExists(printerName)) return UseDriver(printerName, driverName);

  PRINTER_INFO_2W info{};
  info.pPrinterName = ApiText(printerName);
  info.pPortName = ApiText(u"FILE:");
  info.pDriverName = ApiText(driverName);
  info.pPrintProcessor = ApiText(u"WinPrint");
  info.pDatatype = ApiText(u"RAW");
  info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  const ::HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (printer == nullptr) return false;
  ::ClosePrinter(printer);
  return true;
}

bool SetPrinterAttributes(const WCHAR* printerName, DWORD attributes) {
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ::HANDLE printer = nullptr;
  if (printerName == nullptr || OpenPrinterW(ApiText(printerName), &printer, &defaults) == FALSE) return false;
  ::DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed, 0);
  bool changed = needed != 0 && GetPrinterW(printer, 2, buffer.data(), needed, &needed) != FALSE;
  if (changed) {
    reinterpret_cast<PRINTER_INFO_2W*>(buffer.data())->Attributes = attributes;
    changed = SetPrinterW(printer, 2, buffer.data(), 0) != FALSE;
  }
  const DWORD error = GetLastError();
  ::ClosePrinter(printer);
  ::SetLastError(error);
  return changed;
}

// Windows reports its own version.
bool ReportOsVersion(DWORD, DWORD) { return false; }

// Windows has the system's spooler; there is no store of our own to choose.
bool UsePrinterStore(const std::string&) { return false; }

bool HasPrinterStore() { return false; }

}  // namespace zl
