// Scenario steps on list views and on what the plug-in keeps between sheets: the rows a
// user selects, focuses or double-clicks; the rows and selection a list view shows; the
// driver's INI keys and the private DEVMODE's current overlays set up beforehand. A step
// that cannot be done or does not hold throws std::runtime_error with what was expected.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "interface/win_types.h"
#include "user_interface.h"

namespace zl::host {

// "select ID rows N…" (no rows: a click beside them), "focus ID", "double-click ID row N".
void SelectRowsStep(UserInterface& ui, HWND page, INT id, const std::vector<std::string>& rows);
void FocusStep(UserInterface& ui, HWND page, INT id);
void DoubleClickRowStep(UserInterface& ui, HWND page, INT id, INT row);

// "expect rows ID "CELL|CELL" …": each row's cells, every column, joined by '|'; no texts
// for no rows. Answers the transcript line.
std::string ExpectRows(UserInterface& ui, HWND page, INT id, const std::vector<std::string>& rows);
// "expect selected ID N…": the selected rows in order; none for none.
std::string ExpectSelected(UserInterface& ui, HWND page, INT id, const std::vector<std::string>& rows);

// "write ini FILE SECTION KEY VALUE" on an installed file of the driver.
void WriteIniStep(const std::filesystem::path& file, const std::string& section, const std::string& key,
                  const std::string& value);
// "expect ini FILE SECTION KEY absent": the file has no such key.
std::string ExpectIniAbsent(const std::filesystem::path& file, const std::string& section, const std::string& key);

// "current overlays N…": the private DEVMODE's current overlays, 255 in the places left.
void SetCurrentOverlays(std::vector<unsigned char>& devmode, const std::vector<std::string>& positions);

}  // namespace zl::host
