// The printer the stand-in network-extension library plays: a small INI file beside the
// library ("<library>.sim") with a section per printer name and these keys, all optional:
//
//   capable=0|1     the library serves the printer (default 1)
//   port=valid|invalid   the printer's port can be queried now (default valid)
//   trays=0..4      optional paper trays installed
//   feeder=0|1      multi-purpose feeder     duplex=0|1    duplex unit
//   finisher=0|1    finisher                 punch=0..n    punch type (0: none)
//   memory=N        memory in megabytes      harddisk=0|1  hard disk
//   fault=none|read-fails|no-result-file|missing-section|unterminated-path
//   uri=ipp://HOST:PORT/PATH   a real IPP printer answers for the equipment instead (Linux
//                  build; network_printer.h)
//
// A printer without a section is not served.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace zl::netext {

struct SimulatedPrinter {
  bool capable = true;
  bool portValid = true;
  int trays = 0;
  bool feeder = false;
  bool duplex = false;
  bool finisher = false;
  int punch = 0;
  int memoryMegabytes = 0;
  bool hardDisk = false;
  std::string fault = "none";
  std::string uri;
};

// The section of the named printer; nothing when the file or the section is missing.
std::optional<SimulatedPrinter> ReadSimulatedPrinter(const std::string& simulationFile, const std::string& printer);

// The "Installed" flags the printer family reports: bit n-1 for each optional tray n,
// bit 4 the feeder, bit 5 the duplex unit, bit 6 the finisher.
unsigned InstalledFlags(const SimulatedPrinter& printer);

}  // namespace zl::netext
