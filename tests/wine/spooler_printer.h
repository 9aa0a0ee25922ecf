// The bundled sample driver installed through the system's spooler, and printers for it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "install/installation.h"
#include "interface/win_types.h"
#include "platform/spooler_port.h"

namespace zl::testing {

inline constexpr const WCHAR* kSampleModel = u"ZL Sample Color Laser PS";

// The sample driver's files, written from the copy the program carries into a fresh
// temporary folder that is removed again.
class SampleFolder {
 public:
  SampleFolder();
  ~SampleFolder();
  SampleFolder(const SampleFolder&) = delete;
  SampleFolder& operator=(const SampleFolder&) = delete;

  std::filesystem::path File(const std::string& name) const { return folder_ / name; }
  // The sample as the driver is made of it: the PPD as the data file, the capability
  // file, the configuration INI and the colour-settings file as the dependent files.
  DriverInstall Driver() const;

 private:
  std::filesystem::path folder_;
};

// A printer of the sample driver in the system's spooler, opened with full access; the
// driver is installed (again) first.
class SpoolerPrinter {
 public:
  explicit SpoolerPrinter(const WString& printerName);
  ~SpoolerPrinter();
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

// Whether text ends with tail, ignoring the case of ASCII letters.
bool EndsWithIgnoringCase(WStringView text, WStringView tail);

}  // namespace zl::testing
