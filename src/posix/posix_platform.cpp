// The POSIX adapter: our stand-ins behind every port, and the printer store and the INI
// reader they share.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "install/installation.h"
#include "platform/platform.h"
#include "posix/colour/posix_colour.h"
#include "posix/posix_file.h"
#include "posix/posix_heap.h"
#include "posix/posix_library.h"
#include "posix/posix_profile.h"
#include "posix/posix_spooler.h"
#include "posix/posix_system.h"
#include "posix/ui/headless_ui.h"

namespace zl {
namespace {

struct PosixPlatform {
  posix::PosixProfile profile;
  posix::PosixSpooler spooler{profile};
  posix::PosixLibrary library;
  posix::PosixSystem system;
  posix::PosixHeap heap;
  posix::colour::PosixColour colour{spooler};
  posix::PosixFile files;
  posix::ui::HeadlessUi& ui = posix::ui::Headless();
  Platform ports{&profile, &spooler, &library, &system, &heap, &ui, &ui, &ui, &ui, &colour, &files};

  PosixPlatform() {
    // The folder is asked for at each use, not stored, so the profile follows a later SetRoot.
    profile.UseWindowsDirectory([this] { return spooler.WindowsDirectory(); });
    // A process that chose no store uses the one named in the environment, if any.
    if (const char* store = std::getenv("ZL_PRINTER_STORE")) spooler.SetRoot(store);
  }
};

// Built on first use, which is also when the environment is read; UsePrinterStore therefore
// overrides the environment's choice.
PosixPlatform& Instance() {
  static PosixPlatform instance;
  return instance;
}

}  // namespace

Platform& platform() { return Instance().ports; }

bool UsePrinterStore(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  Instance().spooler.SetRoot(std::filesystem::absolute(folder).lexically_normal().string());
  return Instance().colour.SeedDirectory();
}

bool HasPrinterStore() { return true; }

bool InstallPrinterDriver(const DriverInstall& driver) { return Instance().spooler.AddPrinterDriver(driver); }

bool InstallPrinter(const WCHAR* printerName, const WCHAR* driverName) {
  return Instance().spooler.AddPrinter(printerName, driverName);
}

bool InstallColourProfile(const WCHAR* path) { return Instance().colour.Install(path); }

bool ReportOsVersion(DWORD major, DWORD minor) {
  Instance().system.ReportVersion({major, minor});
  return true;
}

bool SetPrinterAttributes(const WCHAR* printerName, DWORD attributes) {
  return Instance().spooler.SetAttributes(printerName, attributes);
}

}  // namespace zl
