/*
 * Unpacks the embedded sample driver into a temporary folder, installs the driver and a printer
 * from there, and opens that printer. The folder lasts just as long as the installing constructor,
 * so the spooler must have its own copies by the time that returns. Destroying the printer object
 * closes the handle but leaves driver and printer installed. Failures are thrown as runtime_error.
 */
#include "spooler_printer.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "common/utf8.h"
#include "embedded_files.h"
#include "platform/platform.h"

namespace zl::testing {
namespace fs = std::filesystem;

SampleFolder::SampleFolder() {
  std::random_device random;
  // The random number keeps folders of simultaneous runs apart.
  folder_ = fs::temp_directory_path() / ("zlwine-sample-" + std::to_string(random()));
  fs::create_directories(folder_);
  for (const host::EmbeddedFile& file : host::SampleDriverFiles()) {
    std::ofstream out(folder_ / file.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + (folder_ / file.name).string());
  }
}

SampleFolder::~SampleFolder() {
  // With an error code remove_all reports failure instead of throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// The paths point into this folder, so the result is usable while the SampleFolder lives.
DriverInstall SampleFolder::Driver() const {
  DriverInstall driver;
  driver.name = kSampleModel;
  driver.dataFile = File("ZLSAMPLE.PPD").u16string();
  for (const char* name : {"ZLSAMPLE.CAP", "ZLSAMPLE.INI", "ZLCCM.INI"})
    driver.dependentFiles.push_back(File(name).u16string());
  return driver;
}

SpoolerPrinter::SpoolerPrinter(const WString& printerName) {
  const SampleFolder sample;
  const DriverInstall driver = sample.Driver();
  if (!InstallPrinterDriver(driver) || !InstallPrinter(printerName.c_str(), driver.name.c_str()))
    throw std::runtime_error("cannot install the sample printer (error " + std::to_string(System().LastError()) + ")");
  handle_ = Spooler().OpenPrinter(printerName.c_str(), PRINTER_ALL_ACCESS);
  if (handle_ == nullptr) throw std::runtime_error("cannot open " + ToUtf8(printerName));
}

SpoolerPrinter::~SpoolerPrinter() { Spooler().ClosePrinter(handle_); }

bool EndsWithIgnoringCase(WStringView text, WStringView tail) {
  // Also keeps the subtraction below from wrapping.
  if (text.size() < tail.size()) return false;
  auto fold = [](WCHAR c) { return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c - u'A' + u'a') : c; };
  const WStringView end = text.substr(text.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (fold(end[i]) != fold(tail[i])) return false;
  return true;
}

}  // namespace zl::testing
