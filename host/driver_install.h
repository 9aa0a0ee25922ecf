// Puts a driver and a printer that uses it into the spooler: our printer store where the
// platform has one (a fresh one unless a folder is named), the system's spooler elsewhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "interface/win_types.h"

namespace zl::host {

struct PrinterSetupRequest {
  std::optional<std::filesystem::path> driverFolder;  // the bundled sample when absent
  std::optional<std::filesystem::path> store;         // a fresh, temporary store when absent
  std::string printerName = "ZL Sample Printer";
};

class InstalledPrinter {
 public:
  explicit InstalledPrinter(const PrinterSetupRequest& request);
  ~InstalledPrinter();
  InstalledPrinter(const InstalledPrinter&) = delete;
  InstalledPrinter& operator=(const InstalledPrinter&) = delete;

  const WString& PrinterName() const { return printerName_; }
  const WString& DriverName() const { return driverName_; }
  // A handle opened with full access, closed with this object.
  HANDLE Handle() const { return handle_; }

 private:
  std::filesystem::path temporaryStore_;
  std::filesystem::path temporaryDriver_;
  WString printerName_;
  WString driverName_;
  HANDLE handle_ = nullptr;
};

// The driver name a PPD declares (*ModelName, else *NickName).
std::optional<std::string> PpdModelName(const std::filesystem::path& ppd);

}  // namespace zl::host
