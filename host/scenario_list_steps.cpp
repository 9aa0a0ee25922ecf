/*
 * Plays and checks list-view steps, and prepares INI keys and DEVMODE overlays before a sheet
 * opens. Actions on rows pass through ListView first, so a wrong control number gets its own
 * message before the action is tried. The checks turn what they find into strings, compare it with
 * the expected list and return the line to print instead of printing it. SetCurrentOverlays
 * changes a typed copy of the raw DEVMODE bytes and copies it back at the end.
 */
#include "scenario_list_steps.h"

#include <cstring>
#include <stdexcept>

#include "common/utf8.h"
#include "interface/private_devmode.h"
#include "platform/platform.h"
#include "user_interface.h"

namespace zl::host {
namespace {

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// std::stol throws std::invalid_argument when the text does not begin with a number; "07" gives 7.
INT Number(const std::string& text) { return static_cast<INT>(std::stol(text)); }

UserInterface::ListRows ListView(UserInterface& ui, HWND page, INT id) {
  std::optional<UserInterface::ListRows> rows = ui.Rows(page, id);
  if (!rows) Fail("control " + std::to_string(id) + " is no list view of the current page");
  return std::move(*rows);
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string joined;
  // The separator goes in front of all parts but the first: "a" and "b" with "|" give "a|b", and
  // no parts give an empty string.
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i == 0 ? "" : separator) + parts[i];
  return joined;
}

std::string Quoted(const std::vector<std::string>& rows) {
  std::vector<std::string> quoted;
  for (const std::string& row : rows) quoted.push_back("\"" + row + "\"");
  // An empty list reads none without quotes, which keeps it apart from a row whose text is "none".
  return quoted.empty() ? "none" : Joined(quoted, " ");
}

}  // namespace

void SelectRowsStep(UserInterface& ui, HWND page, INT id, const std::vector<std::string>& rows) {
  std::vector<INT> numbers;
  // All numbers are converted before the list view is touched, so a malformed one throws with the
  // selection unchanged.
  for (const std::string& row : rows) numbers.push_back(Number(row));
  // Called for its check alone; the rows it returns are dropped.
  ListView(ui, page, id);
  if (!ui.SelectRows(page, id, numbers))
    Fail("cannot select rows " + Joined(rows, " ") + " of control " + std::to_string(id) +
         " (disabled or no such row)");
}

void FocusStep(UserInterface& ui, HWND page, INT id) {
  if (!ui.Focus(page, id)) Fail("cannot focus control " + std::to_string(id) + " (absent, hidden or disabled)");
}

void DoubleClickRowStep(UserInterface& ui, HWND page, INT id, INT row) {
  ListView(ui, page, id);
  if (!ui.DoubleClickRow(page, id, row))
    Fail("cannot double-click row " + std::to_string(row) + " of control " + std::to_string(id));
}

std::string ExpectRows(UserInterface& ui, HWND page, INT id, const std::vector<std::string>& rows) {
  std::vector<std::string> found;
  // The temporary ListRows lives until the loop ends, because the range is bound to one of its
  // members.
  for (const std::vector<WString>& row : ListView(ui, page, id).cells) {
    std::vector<std::string> cells;
    for (const WString& cell : row) cells.push_back(ToUtf8(cell));
    found.push_back(Joined(cells, "|"));
  }
  // Compares number, order and text of the rows: cells A and B must be given as "A|B".
  if (found != rows)
    Fail("expected rows " + Quoted(rows) + " in control " + std::to_string(id) + ", found " + Quoted(found));
  return "control " + std::to_string(id) + " rows: " + Quoted(found);
}

std::string ExpectSelected(UserInterface& ui, HWND page, INT id, const std::vector<std::string>& rows) {
  std::vector<std::string> found;
  for (const INT row : ListView(ui, page, id).selected) found.push_back(std::to_string(row));
  std::vector<std::string> wanted;
  // Converting to a number and back evens out the spelling, so "03" matches row 3.
  for (const std::string& row : rows) wanted.push_back(std::to_string(Number(row)));
  const std::string foundText = found.empty() ? "none" : Joined(found, " ");
  if (found != wanted)
    Fail("expected selected rows " + (wanted.empty() ? "none" : Joined(wanted, " ")) + " in control " +
         std::to_string(id) + ", found " + foundText);
  return "control " + std::to_string(id) + " selected: " + foundText;
}

void WriteIniStep(const std::filesystem::path& file, const std::string& section, const std::string& key,
                  const std::string& value) {
  if (!Profile().WriteString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), FromUtf8(value).c_str(),
                             FromUtf8(file.string()).c_str()))
    Fail("cannot write [" + section + "] " + key + " to " + file.filename().string());
}

std::string ExpectIniAbsent(const std::filesystem::path& file, const std::string& section, const std::string& key) {
  // A key that is there gives its value whatever the fallback; an absent one the fallback.
  const WString path = FromUtf8(file.string());
  WCHAR first[1024] = {}, second[1024] = {};
  // One read could not tell an absent key from a value equal to its fallback. With a stored \x01
  // the first read looks absent, but the second gives \x01 instead of \x02 and shows that the key
  // is there.
  Profile().ReadString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), u"\x01", first, 1024, path.c_str());
  Profile().ReadString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), u"\x02", second, 1024, path.c_str());
  const std::string where = file.filename().string() + " [" + section + "] " + key;
  if (WStringView(first) != u"\x01" || WStringView(second) != u"\x02")
    Fail("expected " + where + " absent, found \"" + ToUtf8(first) + "\"");
  return where + " absent";
}

void SetCurrentOverlays(std::vector<unsigned char>& devmode, const std::vector<std::string>& positions) {
  if (devmode.size() < sizeof(PrivateDevmode)) Fail("the private DEVMODE is not there yet");
  if (positions.size() > 4) Fail("a document has at most 4 current overlays");
  PrivateDevmode record;
  // The bytes are copied into a record because a byte buffer is no PrivateDevmode object to write
  // through. A position that is no number throws before the copy back, which leaves the buffer as
  // it was. Bytes after the record are kept.
  std::memcpy(&record, devmode.data(), sizeof record);
  for (std::size_t k = 0; k < 4; ++k)
    record.currentOverlays[k] = k < positions.size() ? static_cast<WORD>(Number(positions[k])) : kNoOverlay;
  std::memcpy(devmode.data(), &record, sizeof record);
}

}  // namespace zl::host
