// The scenario statements of the colour settings: the open-file dialog's answer and what it
// showed, choosing a list entry by its text, the data files of the ICC settings and the
// INI files of the Windows directory. Each failure throws a HostError with the sentence the
// runner prints after the file and line.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "interface/win_types.h"
#include "plugin_calls.h"
#include "user_interface.h"

namespace zl::host {

class ColourStatements {
 public:
  ColourStatements(std::ostream& out, UserInterface& ui, const PluginCalls& calls)
      : out_(out), ui_(ui), calls_(calls) {}

  // The next open-file dialog not yet checked: its title, folder and filter. In FOLDER the
  // printer store's colour directory is written "COLOUR".
  void ExpectOpenFile(const std::string& title, const std::string& folder, const std::string& filter);

  // Picks the entry of a combo box whose text is exactly text.
  void ChooseText(HWND dialog, INT id, const std::string& text);

  // The data file of an ICC setting's position in the driver's folder: "present",
  // "absent", "unchanged" (the same bytes as at this position's previous check), "size N"
  // or "accepted" (Ghostscript runs it cleanly and can use each resource it defines).
  void ExpectDataFile(const std::filesystem::path& driverFolder, const WString& driverName, int position,
                      const std::string& state, const std::string& size = "");

  // A key of an INI file named without a folder, which lies in the Windows directory.
  void ExpectWindowsIni(const std::string& file, const std::string& section, const std::string& key,
                        const std::optional<std::string>& value);
  void WriteWindowsIni(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value);

 private:
  std::ostream& out_;
  UserInterface& ui_;
  const PluginCalls& calls_;
  std::size_t checkedOpenFiles_ = 0;
  std::map<int, std::optional<std::string>> seenDataFiles_;  // none: the file was absent
};

}  // namespace zl::host
