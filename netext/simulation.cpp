/*
 * Turns one section of the simulation file into a SimulatedPrinter, and packs a printer's
 * equipment into the Installed bits. ReadSimulatedPrinter has ReadSection collect the section's
 * values as text, then converts them key by key. Nothing is cached, so an edited file takes effect
 * at the next call.
 */
#include "simulation.h"

#include <cstdlib>
#include <fstream>

namespace zl::netext {
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The key=value lines of one section, or nothing when the section is missing.
std::optional<std::map<std::string, std::string>> ReadSection(const std::string& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  std::optional<std::map<std::string, std::string>> section;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    line = Trimmed(line);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      inside = line.substr(1, line.size() - 2) == name;
      // A repeated header of the same name adds to the same map; a missing file never gets here
      // and yields nothing.
      if (inside && !section) section.emplace();
      continue;
    }
    const auto equals = line.find('=');
    // Splits at the first '=', so a value may contain more of them; a repeated key keeps its last
    // value.
    if (inside && equals != std::string::npos) (*section)[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
  }
  return section;
}

int Number(const std::map<std::string, std::string>& section, const char* key, int fallback) {
  const auto found = section.find(key);
  // The fallback covers an absent key only: text without a leading number, as in capable=yes,
  // reads as 0.
  return found == section.end() ? fallback : std::atoi(found->second.c_str());
}

}  // namespace

std::optional<SimulatedPrinter> ReadSimulatedPrinter(const std::string& simulationFile, const std::string& printer) {
  const auto section = ReadSection(simulationFile, printer);
  if (!section) return std::nullopt;
  SimulatedPrinter simulated;
  simulated.capable = Number(*section, "capable", 1) != 0;
  if (const auto port = section->find("port"); port != section->end()) simulated.portValid = port->second == "valid";
  simulated.trays = Number(*section, "trays", 0);
  simulated.feeder = Number(*section, "feeder", 0) != 0;
  simulated.duplex = Number(*section, "duplex", 0) != 0;
  simulated.finisher = Number(*section, "finisher", 0) != 0;
  simulated.punch = Number(*section, "punch", 0);
  simulated.memoryMegabytes = Number(*section, "memory", 0);
  simulated.hardDisk = Number(*section, "harddisk", 0) != 0;
  if (const auto fault = section->find("fault"); fault != section->end()) simulated.fault = fault->second;
  if (const auto uri = section->find("uri"); uri != section->end()) simulated.uri = uri->second;
  return simulated;
}

unsigned InstalledFlags(const SimulatedPrinter& printer) {
  unsigned flags = 0;
  // Stopping at 4 keeps a larger tray count out of the feeder's bit. Two trays and a duplex unit
  // give 1 + 2 + 32 = 35.
  for (int tray = 1; tray <= printer.trays && tray <= 4; ++tray) flags |= 1u << (tray - 1);
  if (printer.feeder) flags |= 1u << 4;
  if (printer.duplex) flags |= 1u << 5;
  if (printer.finisher) flags |= 1u << 6;
  return flags;
}

}  // namespace zl::netext
