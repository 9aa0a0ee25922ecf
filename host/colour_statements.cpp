/*
 * Checks what a scenario expects of the colour settings against what the dialogs, data files and
 * INI files hold, and prints a line for a statement that succeeds. Found and wanted are often put
 * into text first, so that the comparison and the failure message use the same words. Two things
 * are remembered between statements: how many open-file dialogs were checked, and the last bytes
 * seen at a data file position, so the order of the statements matters.
 */
#include "colour_statements.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "common/utf8.h"
#include "ghostscript_check.h"
#include "host_error.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// Never returns, which lets callers use a value after the check that would have thrown, as
// ExpectDataFile does with bytes.
[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw HostError("expected " + expected + ", found " + found);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A file that cannot be opened gives none, an empty file an empty string; the data file checks
// need to tell the two apart.
std::optional<std::string> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ColourDirectory() {
  WCHAR folder[512] = {};
  // The size is passed in bytes, not characters: 1024 for 512 units of two bytes.
  DWORD size = sizeof folder;
  return Colour().ColorDirectory(folder, &size) ? ToUtf8(folder) : std::string();
}

}  // namespace

void ColourStatements::ExpectOpenFile(const std::string& title, const std::string& folder, const std::string& filter) {
  const auto shown = calls_.Shown().All<OpenFileShown>();
  if (checkedOpenFiles_ >= shown.size()) Mismatch("an open-file dialog", "none");
  // The count moves on before the comparison, so a call takes the next dialog in the order shown
  // even when its check then fails.
  const OpenFileShown& dialog = shown[checkedOpenFiles_++];
  std::string shownFolder = ToUtf8(dialog.folder);
  // Only the directory itself is replaced; a folder below it keeps its full path. If the directory
  // could not be asked for, the folder stays as shown.
  if (const std::string colour = ColourDirectory(); !colour.empty() && shownFolder == colour) shownFolder = "COLOUR";
  const std::string found =
      Quoted(ToUtf8(dialog.title)) + " folder " + Quoted(shownFolder) + " filter " + Quoted(ToUtf8(dialog.filter));
  const std::string wanted = Quoted(title) + " folder " + Quoted(folder) + " filter " + Quoted(filter);
  if (found != wanted) Mismatch("open-file dialog " + wanted, found);
  out_ << "open-file dialog " << found << ": "
       << (dialog.chosen ? "chose " + fs::path(ToUtf8(*dialog.chosen)).filename().string() : std::string("cancelled"))
       << "\n";
}

void ColourStatements::ChooseText(HWND dialog, INT id, const std::string& text) {
  const auto count = static_cast<INT>(Dialogs().SendToItem(dialog, id, CB_GETCOUNT, 0, 0));
  std::string offered;
  for (INT i = 0; i < count; ++i) {
    WCHAR entry[512] = {};
    // The length leaves out the terminating null, so 511 units is the longest text that fits the
    // buffer. Longer entries are neither matched nor listed in the failure.
    if (Dialogs().SendToItem(dialog, id, CB_GETLBTEXTLEN, i, 0) >= 512) continue;
    Dialogs().SendToItem(dialog, id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
    // Of several entries with the same text, the first is chosen.
    if (ToUtf8(entry) == text) {
      if (!ui_.Choose(dialog, id, i)) throw HostError("cannot choose an entry of control " + std::to_string(id));
      out_ << "control " << id << ": chose " << Quoted(text) << " (" << i << ")\n";
      return;
    }
    offered += (offered.empty() ? "" : ", ") + Quoted(ToUtf8(entry));
  }
  Mismatch("an entry " + Quoted(text) + " in control " + std::to_string(id), offered.empty() ? "none" : offered);
}

void ColourStatements::ExpectDataFile(const fs::path& driverFolder, const WString& driverName, int position,
                                      const std::string& state, const std::string& size) {
  char suffix[16];
  // The position has at least two digits: 3 gives _crd03.dat after the driver's name.
  std::snprintf(suffix, sizeof suffix, "_crd%02d.dat", position);
  const fs::path file = driverFolder / (ToUtf8(driverName) + suffix);
  const std::optional<std::string> bytes = FileBytes(file);
  const std::string name = file.filename().string();
  const auto seen = seenDataFiles_.find(position);
  if (state == "present" && !bytes) Mismatch(name + " present", "none");
  if (state == "absent" && bytes) Mismatch("no " + name, "one of " + std::to_string(bytes->size()) + " bytes");
  // Two absent files count as unchanged, since none equals none; a position without an earlier
  // check fails.
  if (state == "unchanged" && (seen == seenDataFiles_.end() || seen->second != bytes))
    Mismatch(name + " as at its previous check", seen == seenDataFiles_.end() ? "no previous check" : "other bytes");
  if (state == "size" && (!bytes || std::to_string(bytes->size()) != size))
    Mismatch(name + " of " + size + " bytes", bytes ? std::to_string(bytes->size()) + " bytes" : "none");
  if (state == "accepted") {
    if (!bytes) Mismatch(name + " accepted by Ghostscript", "no file");
    const std::string printed = RunDataFileCheck(file);
    if (printed != "csa" && printed != "crd" && printed != "csa crd")
      Mismatch(name + " accepted by Ghostscript", Quoted(printed));
    out_ << name << " accepted by Ghostscript: " << printed << "\n";
  } else {
    out_ << name << ": " << (bytes ? std::to_string(bytes->size()) + " bytes" : std::string("absent")) << "\n";
  }
  // Reached only when the check passed, as Mismatch throws. A passed check of any state becomes
  // what the next "unchanged" compares with; a failed one leaves the older bytes in place.
  seenDataFiles_[position] = bytes;
}

void ColourStatements::ExpectWindowsIni(const std::string& file, const std::string& section, const std::string& key,
                                        const std::optional<std::string>& value) {
  // Given as the default, this text comes back when the key is not there, which tells a missing
  // key from one with an empty value.
  constexpr const WCHAR* kAbsent = u"\x1F<absent>";
  WCHAR buffer[1024] = {};
  Profile().ReadString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), kAbsent, buffer, 1024, FromUtf8(file).c_str());
  const bool absent = WStringView(buffer) == kAbsent;
  const std::string found = absent ? "absent" : Quoted(ToUtf8(buffer));
  const std::string wanted = value ? Quoted(*value) : "absent";
  if (found != wanted) Mismatch(file + " [" + section + "] " + key + " " + wanted, found);
  out_ << file << " [" << section << "] " << key << " " << found << "\n";
}

void ColourStatements::WriteWindowsIni(const std::string& file, const std::string& section, const std::string& key,
                                       const std::string& value) {
  if (!Profile().WriteString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), FromUtf8(value).c_str(),
                             FromUtf8(file).c_str()))
    throw HostError("cannot write " + file + " in the Windows directory");
  out_ << file << " [" << section << "] " << key << " set to " << Quoted(value) << "\n";
}

}  // namespace zl::host
