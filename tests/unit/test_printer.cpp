/*
 * Gives each test its own printer store in a randomly named temporary folder. The constructor
 * makes the folder and points the spooler at a store inside it, so it must run before a printer is
 * added. AddPrinter writes the driver's files to a source folder, installs driver and printer from
 * there, then opens a handle that the destructor closes. AddSamplePrinter feeds the bundled sample
 * files through the same path.
 */
#include "test_printer.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "install/installation.h"
#include "platform/platform.h"

namespace zl::testing {
namespace fs = std::filesystem;

TestStore::TestStore() {
  std::random_device random;
  root_ = fs::temp_directory_path() / ("zltest-" + std::to_string(random()));
  fs::create_directories(root_ / "scratch");
  if (!UsePrinterStore((root_ / "store").string())) throw std::runtime_error("cannot create a printer store");
}

TestStore::~TestStore() {
  // Handles are closed before their store is deleted. The removal reports into an error code
  // because a destructor must not throw.
  for (HANDLE handle : handles_) Spooler().ClosePrinter(handle);
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

HANDLE TestStore::AddPrinter(const std::string& printerName, const std::string& driverName,
                             const std::vector<DriverFile>& files) {
  // Separate source folders keep equally named files of different drivers from overwriting each
  // other.
  const fs::path source = root_ / ("source-" + driverName);
  fs::create_directories(source);
  DriverInstall driver;
  driver.name = W(driverName);
  driver.environment = kDriverEnvironment;
  for (const DriverFile& file : files) {
    std::ofstream(source / file.name, std::ios::binary) << file.content;
    driver.dependentFiles.push_back(W((source / file.name).string()));
  }
  if (!InstallPrinterDriver(driver) || !InstallPrinter(W(printerName).c_str(), driver.name.c_str()))
    throw std::runtime_error("cannot install " + driverName);
  HANDLE handle = Spooler().OpenPrinter(W(printerName).c_str(), PRINTER_ALL_ACCESS);
  if (handle == nullptr) throw std::runtime_error("cannot open " + printerName);
  handles_.push_back(handle);
  return handle;
}

HANDLE TestStore::AddSamplePrinter(const std::string& printerName) {
  std::vector<DriverFile> files;
  for (const auto& entry : fs::directory_iterator(ZL_SAMPLE_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return AddPrinter(printerName, "ZL Sample Color Laser PS", files);
}

fs::path TestStore::InstalledFile(const std::string& name) const {
  return root_ / "store" / "drivers" / "W32X86" / "3" / name;
}

}  // namespace zl::testing
