// The stand-in network-extension library: the four exports of the printer family's library,
// answering from the simulated printer beside it, recording every call with its arguments
// ("<library>.calls", one line each) so that a session can check what it was asked.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <type_traits>

#include "interface/net_ext.h"
#include "library_path.h"
#include "network_printer.h"
#include "simulation.h"

#if defined(_WIN32)
#define ZL_NETEXT_EXPORT extern "C" __declspec(dllexport)
#else
#define ZL_NETEXT_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace zl::netext {
namespace {

// The library's path without its extension: the stem its companion files are named by.
std::string CompanionStem() {
  const std::string path = LibraryPath();
  const auto dot = path.find_last_of('.');
  const auto separator = path.find_last_of("/\\");
  return dot == std::string::npos || (separator != std::string::npos && dot < separator) ? path : path.substr(0, dot);
}

std::string Quoted(const char* text) {
  if (text == nullptr) return "null";
  std::string quoted(1, '\'');
  quoted.append(text).push_back('\'');
  return quoted;
}

void Record(const std::string& call) {
  std::ofstream out(CompanionStem() + ".calls", std::ios::binary | std::ios::app);
  out << call << "\n";
}

std::optional<SimulatedPrinter> Printer(const char* name) {
  if (name == nullptr) return std::nullopt;
  const auto simulated = ReadSimulatedPrinter(CompanionStem() + ".sim", name);
  if (!simulated) return std::nullopt;
  return AnsweringPrinter(*simulated, CompanionStem() + ".answer");
}

std::string ResultFile() { return CompanionStem() + "-result.ini"; }

// Writes the report of the printer's installed options for the named section.
bool WriteResult(const std::string& section, const SimulatedPrinter& printer) {
  std::ofstream out(ResultFile(), std::ios::binary | std::ios::trunc);
  out << "[" << section << "]\r\n"
      << "Installed=" << InstalledFlags(printer) << "\r\n"
      << "Random Access Memory=" << printer.memoryMegabytes << "\r\n"
      << "Hard Disk=" << (printer.hardDisk ? 1 : 0) << "\r\n"
      << "PunchType=" << printer.punch << "\r\n";
  return static_cast<bool>(out);
}

}  // namespace
}  // namespace zl::netext

using namespace zl;
using namespace zl::netext;

ZL_NETEXT_EXPORT BOOL ZL_CDECL GetNetextCapability(const char* printerName) {
  const auto printer = Printer(printerName);
  const BOOL answer = printer && printer->capable;
  Record("GetNetextCapability(" + Quoted(printerName) + ") = " + std::to_string(answer));
  return answer;
}

ZL_NETEXT_EXPORT BOOL ZL_CDECL IsValidPort(const char* printerName) {
  const auto printer = Printer(printerName);
  const BOOL answer = printer && printer->capable && printer->portValid;
  Record("IsValidPort(" + Quoted(printerName) + ") = " + std::to_string(answer));
  return answer;
}

ZL_NETEXT_EXPORT BOOL ZL_CDECL ReadPrinterOption32(const char* printerName, DWORD a, DWORD b, DWORD c, DWORD what) {
  const auto printer = Printer(printerName);
  BOOL answer = printer && printer->capable && printer->portValid && printer->fault != "read-fails";
  if (answer) {
    std::remove(ResultFile().c_str());
    if (printer->fault != "no-result-file")
      answer = WriteResult(printer->fault == "missing-section" ? "Another Printer" : printerName, *printer);
  }
  char arguments[64];
  std::snprintf(arguments, sizeof arguments, ", %lu, %lu, %lu, 0x%08lX)", static_cast<unsigned long>(a),
                static_cast<unsigned long>(b), static_cast<unsigned long>(c), static_cast<unsigned long>(what));
  Record("ReadPrinterOption32(" + Quoted(printerName) + arguments + " = " + std::to_string(answer));
  return answer;
}

ZL_NETEXT_EXPORT BOOL ZL_CDECL GetDataFileName(const char* printerName, char* buffer, DWORD size) {
  const auto printer = Printer(printerName);
  BOOL answer = printer && buffer != nullptr && size > 0;
  if (answer && printer->fault == "unterminated-path") {
    // A path that fills the whole buffer, with no terminator.
    const std::string path = CallersPath(ResultFile());
    for (DWORD i = 0; i < size; ++i) buffer[i] = path[i % path.size()];
  } else if (answer) {
    const std::string path = CallersPath(ResultFile());
    answer = path.size() < size;
    if (answer) std::memcpy(buffer, path.c_str(), path.size() + 1);
  }
  Record("GetDataFileName(" + Quoted(printerName) + ", " + std::to_string(size) + ") = " + std::to_string(answer));
  return answer;
}

// The exports have exactly the types the plug-in calls them through.
static_assert(std::is_same_v<decltype(&GetNetextCapability), NetExtPrinterQuery>);
static_assert(std::is_same_v<decltype(&IsValidPort), NetExtPrinterQuery>);
static_assert(std::is_same_v<decltype(&ReadPrinterOption32), NetExtReadOptions>);
static_assert(std::is_same_v<decltype(&GetDataFileName), NetExtDataFileName>);
