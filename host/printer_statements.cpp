/*
 * Carries out scenario statements against an open property sheet, the printer's data, the driver's
 * settings and two files in the driver folder. One file describes the simulated printer for the
 * network library; from the other the library's recorded calls are read back. The expectations
 * work alike: the actual state is turned into text, compared with the text wanted, and either
 * thrown as a mismatch or echoed to the output. Library calls are checked in order, with a
 * position kept from one statement to the next.
 */
#include "printer_statements.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "common/utf8.h"
#include "host_error.h"
#include "platform/platform.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNetworkLibraryStem = "zlnetext";

// The sentence is built from both sides, as in "expected item Tray hidden, found visible".
[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw HostError("expected " + expected + ", found " + found);
}

// The reference points at the sheet's own item, so a selection or flag the plug-in changes shows
// up in the next lookup.
OPTITEM& ItemNamed(PropertiesSession& sheet, const std::string& name) {
  if (sheet.Closed()) throw HostError("no property sheet is open");
  OPTITEM* item = sheet.FindItem(name);
  if (item == nullptr) throw HostError("the sheet has no item " + name);
  return *item;
}

// An item the user can reach: neither hidden nor disabled.
OPTITEM& UsableItem(PropertiesSession& sheet, const std::string& name, const char* action) {
  OPTITEM& item = ItemNamed(sheet, name);
  if (item.Flags & (OPTIF_HIDE | OPTIF_DISABLED))
    throw HostError(std::string("cannot ") + action + " item " + name + " (hidden or disabled)");
  return item;
}

std::string ActionName(LONG action) {
  if (action == CPSUICB_ACTION_NONE) return "CPSUICB_ACTION_NONE";
  if (action == CPSUICB_ACTION_OPTIF_CHANGED) return "CPSUICB_ACTION_OPTIF_CHANGED";
  return "action " + std::to_string(action);
}

// The library's record of its calls, whose printer names are in the ANSI code page.
std::vector<std::string> RecordedCalls(const fs::path& driverFolder) {
  std::vector<std::string> calls;
  // A record that cannot be opened gives an empty list, just like one without lines.
  std::ifstream in(driverFolder / (std::string(kNetworkLibraryStem) + ".calls"), std::ios::binary);
  for (std::string line; std::getline(in, line);) calls.push_back(ToUtf8(System().FromAnsi(line)));
  return calls;
}

}  // namespace

std::optional<fs::path> DefaultNetworkLibrary() {
  const fs::path beside = fs::path(ToUtf8(DefaultPluginPath())).parent_path() / LibraryFileName(kNetworkLibraryStem);
  if (fs::exists(beside)) return beside;
  return std::nullopt;
}

void PrinterStatements::WriteSimulation(const fs::path& driverFolder, const WString& printerName) const {
  const fs::path file = driverFolder / (std::string(kNetworkLibraryStem) + ".sim");
  // The file is rewritten whole each time: simulation_ holds every key set so far, so truncating
  // loses nothing.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The library looks its printer up by the name the plug-in passes: in the ANSI code page.
  out << "[" << System().ToAnsi(printerName) << "]\n";
  for (const auto& [key, value] : simulation_) out << key << "=" << value << "\n";
  if (!out) throw HostError("cannot write the simulated printer to " + file.string());
}

void PrinterStatements::PressItem(PropertiesSession& sheet, const std::string& name) {
  OPTITEM& item = UsableItem(sheet, name, "press");
  // A press leaves the selection alone, so the old selection passed is the current one.
  const LONG action = sheet.NotifyItem(CPSUICB_REASON_SEL_CHANGED, item, item.Sel);
  out_ << "item " << name << " pressed: " << ActionName(action) << "\n";
}

void PrinterStatements::FocusItem(PropertiesSession& sheet, const std::string& name) {
  OPTITEM& item = ItemNamed(sheet, name);
  // Unlike a press, focus is allowed on a disabled item; only a hidden one is refused.
  if (item.Flags & OPTIF_HIDE) throw HostError("cannot focus item " + name + " (hidden)");
  const LONG action = sheet.NotifyItem(CPSUICB_REASON_OPTITEM_SETFOCUS, item, item.Sel);
  out_ << "item " << name << " focused: " << ActionName(action) << "\n";
}

void PrinterStatements::ExpectItem(PropertiesSession& sheet, const std::string& name, const std::string& state) {
  const OPTITEM& item = ItemNamed(sheet, name);
  std::string found;
  // Each pair of words looks at its own flag. An item that is hidden but not disabled therefore
  // meets both "hidden" and "enabled".
  if (state == "hidden" || state == "visible")
    found = item.Flags & OPTIF_HIDE ? "hidden" : "visible";
  else if (state == "disabled" || state == "enabled")
    found = item.Flags & OPTIF_DISABLED ? "disabled" : "enabled";
  else
    throw HostError("an item is hidden, visible, disabled or enabled, not " + state);
  if (found != state) Mismatch("item " + name + " " + state, found);
  out_ << "item " << name << ": " << found << "\n";
}

void PrinterStatements::ExpectItemSelection(PropertiesSession& sheet, const std::string& name, LONG selection) {
  const OPTITEM& item = ItemNamed(sheet, name);
  if (item.Sel != selection)
    Mismatch("item " + name + " selection " + std::to_string(selection), std::to_string(item.Sel));
  out_ << "item " << name << " selection: " << item.Sel << "\n";
}

void PrinterStatements::ExpectPrinterData(HANDLE printer, const std::string& name, const std::string& value) {
  PrinterDataValue data;
  const DWORD error = Spooler().GetPrinterData(printer, FromUtf8(name).c_str(), data);
  // Any failure to read the value leaves "none" standing, so a scenario can expect "none" for data
  // that is not there.
  std::string found = "none";
  // Only a REG_DWORD of exactly four bytes is compared as a number, in decimal: a stored 2 is
  // found as "2". Other types or sizes become a description, which the mismatch then shows. The
  // copy by memcpy avoids reading a DWORD from bytes that may not be aligned for it.
  if (error == ERROR_SUCCESS && data.type == REG_DWORD && data.bytes.size() == sizeof(DWORD)) {
    DWORD number = 0;
    std::memcpy(&number, data.bytes.data(), sizeof number);
    found = std::to_string(number);
  } else if (error == ERROR_SUCCESS) {
    found = "a value of type " + std::to_string(data.type) + " and " + std::to_string(data.bytes.size()) + " bytes";
  }
  if (found != value) Mismatch("printer data " + name + " " + value, found);
  out_ << "printer data " << name << ": " << found << "\n";
}

void PrinterStatements::ExpectDriverSetting(DriverSession& driver, const std::string& keyword,
                                            const std::string& choice) {
  char answer[256] = {};
  DWORD needed = 0, options = 0;
  const BOOL answered =
      driver.Plugin().Services().GetDriverSetting(keyword.c_str(), answer, sizeof answer, &needed, &options);
  // A refused query becomes the text "no answer", which a scenario can expect like any choice.
  const std::string found = answered ? answer : "no answer";
  if (found != choice) Mismatch("driver setting " + keyword + " " + choice, found);
  out_ << "driver setting " << keyword << ": " << found << "\n";
}

void PrinterStatements::ExpectLibraryCall(const fs::path& driverFolder, const std::string& call) {
  const std::vector<std::string> calls = RecordedCalls(driverFolder);
  // checkedCalls_ counts the calls already compared. With two calls recorded, the first two
  // expectations take entries 0 and 1, and a third finds the count at 2 and reports that there is
  // no further call.
  if (checkedCalls_ >= calls.size()) Mismatch("library call " + call, "no further call");
  // The position moves on before the comparison, so a call that did not match counts as checked
  // too.
  const std::string& found = calls[checkedCalls_++];
  if (found != call) Mismatch("library call " + call, found);
  out_ << "library call: " << found << "\n";
}

void PrinterStatements::ExpectNoMoreLibraryCalls(const fs::path& driverFolder) {
  const std::vector<std::string> calls = RecordedCalls(driverFolder);
  // Names the first unchecked call and leaves the position alone. Success prints nothing.
  if (checkedCalls_ < calls.size()) Mismatch("no more library calls", calls[checkedCalls_]);
}

}  // namespace zl::host
