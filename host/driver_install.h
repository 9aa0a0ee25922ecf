// Puts a driver and a printer that uses it into the spooler: our printer store where the
// platform has one (a fresh one unless a folder is named), the system's spooler elsewhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "install/installation.h"
#include "interface/win_types.h"

namespace zl::host {

struct PrinterSetupRequest {
  std::optional<std::filesystem::path> driverFolder;  // the bundled sample when absent
  // A PPD that takes the place of the bundled sample's own; not with a driver folder.
  std::optional<std::filesystem::path> dataFile;
  std::optional<std::filesystem::path> store;  // a fresh, temporary store when absent
  std::string printerName = "ZL Sample Printer";
  // Installs the driver even when the named store already has the printer. Naming a
  // driver folder or a data file, or no store, always installs.
  bool installDriver = false;
  // The support resource library to install beside the driver's files when the driver's
  // capability file names one (an "AskZelRES" key); none: installed as the folder has it.
  std::optional<std::filesystem::path> supportLibrary;
  // The network-extension library to install beside the driver's files when the driver's
  // capability file names one (a "NetExtDLL" key).
  std::optional<std::filesystem::path> networkLibrary;
  // The printer's attributes (PRINTER_ATTRIBUTE_SHARED, _NETWORK …), set when installing.
  DWORD attributes = 0;
};

// A folder of our own, removed with everything in it when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder() = default;
  explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(TemporaryFolder&& other) noexcept;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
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
  // The PPD installed as the driver's data file; empty when the store's printer was
  // opened as it was, without installing.
  const std::filesystem::path& DataFile() const { return dataFile_; }
  // The printer store in use; empty where the platform's spooler has no store of ours.
  const std::filesystem::path& Store() const { return store_; }
  // Installs the driver again under its name with the same files except the dependent
  // files named (by file name): the spooler then no longer lists them as the driver's.
  // Only a driver this object installed can be installed again.
  void ReinstallWithout(const std::vector<std::string>& fileNames);

 private:
  TemporaryFolder temporaryStore_;
  std::filesystem::path store_;
  TemporaryFolder temporaryDriver_;
  TemporaryFolder temporaryDataFile_;    // a compressed PPD, decompressed
  std::string storeNote_;                // " in the printer store FOLDER" where the spooler is one
  std::optional<DriverInstall> driver_;  // as last installed
  std::filesystem::path dataFile_;
  WString printerName_;
  WString driverName_;
  HANDLE handle_ = nullptr;
};

// A new folder of the system's temporary folder, named prefix and a random number.
std::filesystem::path NewTemporaryFolder(const std::string& prefix);
// Writes the bundled sample driver's files into folder and answers it.
std::filesystem::path ExtractSampleDriver(const std::filesystem::path& folder);

// Installs an ICC profile into the colour directory; a HostError when it cannot.
void InstallProfile(const std::filesystem::path& profile);
// Installs an ICC profile into the colour directory under the file name name, as a
// driver's own copy of it would be; a HostError when it cannot.
void InstallProfileAs(const std::filesystem::path& profile, const std::string& name);
// Whether name names a file without a folder (no separator, not "." or "..").
bool IsBareFileName(const std::string& name);

// The driver name a PPD's text declares (*ModelName, else *NickName).
std::optional<std::string> PpdModelName(const std::string& ppdText);

// Whether the file's name ends in .ppd, or .ppd.gz for a compressed one, in any letter case.
bool IsPpdFileName(const std::filesystem::path& file);

}  // namespace zl::host
