// Installing drivers and printers, and choosing where the spooler keeps them: what a
// driver host does before it loads the plug-in. The plug-in never calls these, so they are
// no port: each adapter implements them apart from its ports, in code that the host and
// the tests link and the plug-in does not (on Windows the library zlinstall).
#pragma once

#include <string>
#include <vector>

#include "interface/win_types.h"

namespace zl {

// What installing a driver needs: its name and files (full paths of the files to copy into
// the driver directory's version-3 folder; the data file is the PPD).
struct DriverInstall {
  WString name;
  WString environment;  // empty: the machine's own, the one its printers use
  WString driverFile;
  WString configFile;
  WString dataFile;
  WString helpFile;
  std::vector<WString> dependentFiles;
};

// Copies and registers a driver; false with the last error set when it cannot.
bool InstallPrinterDriver(const DriverInstall& driver);
// Adds a printer that uses an installed driver, or points the printer of that name at it.
bool InstallPrinter(const WCHAR* printerName, const WCHAR* driverName);
// Sets the Attributes (PRINTER_ATTRIBUTE_*) of an installed printer.
bool SetPrinterAttributes(const WCHAR* printerName, DWORD attributes);

// Makes the operating system report this version to the plug-in; false where the platform
// reports its own.
bool ReportOsVersion(DWORD major, DWORD minor);

// Copies an ICC profile (a full path) into the colour directory and registers it, as the
// system's InstallColorProfile does; false with the last error set when it cannot.
bool InstallColourProfile(const WCHAR* path);

// Makes the spooler use the printer store in folder (UTF-8 path), creating it if needed
// with a colour directory that holds the system's profiles, as a set-up Windows does.
// Answers false where the platform's spooler has no choosable store.
bool UsePrinterStore(const std::string& folder);
// True where UsePrinterStore selects a store of our own.
bool HasPrinterStore();

}  // namespace zl
