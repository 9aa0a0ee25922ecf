// The scenario statements of the printer properties and the simulated networked printer:
// pressing and focusing items, the items' states, printer data, and the calls the
// network-extension library recorded. Each failure throws a HostError with the sentence
// the runner prints after the file and line.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "driver_session.h"
#include "properties_session.h"

namespace zl::host {

// The network-extension library the host installs with the driver, built beside the
// plug-in; nothing when it was not built.
std::optional<std::filesystem::path> DefaultNetworkLibrary();

class PrinterStatements {
 public:
  explicit PrinterStatements(std::ostream& out) : out_(out) {}

  // One key of the simulated printer ("trays", "2"). The simulation file is written into
  // the driver's folder whenever a key changes once the driver is installed.
  void Simulate(const std::string& key, const std::string& value) { simulation_[key] = value; }
  bool Simulating() const { return !simulation_.empty(); }
  void WriteSimulation(const std::filesystem::path& driverFolder, const WString& printerName) const;

  void PressItem(PropertiesSession& sheet, const std::string& name);
  void FocusItem(PropertiesSession& sheet, const std::string& name);
  void ExpectItem(PropertiesSession& sheet, const std::string& name, const std::string& state);
  void ExpectItemSelection(PropertiesSession& sheet, const std::string& name, LONG selection);
  void ExpectPrinterData(HANDLE printer, const std::string& name, const std::string& value);
  // What DrvGetDriverSetting answers the plug-in for an installable option.
  void ExpectDriverSetting(DriverSession& driver, const std::string& keyword, const std::string& choice);
  // The next call the library recorded that no earlier expectation named.
  void ExpectLibraryCall(const std::filesystem::path& driverFolder, const std::string& call);
  void ExpectNoMoreLibraryCalls(const std::filesystem::path& driverFolder);

 private:
  std::ostream& out_;
  std::map<std::string, std::string> simulation_;
  std::size_t checkedCalls_ = 0;
};

}  // namespace zl::host
