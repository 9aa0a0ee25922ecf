// The printer's installable options: which choice of each installable PPD feature the
// printer has. The state is kept in the printer's data as the REG_SZ value
// "InstalledOptions" ("ZLHDD=True;ZLFinisher=False;…"), so that it lasts from one session
// to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interface/win_types.h"

namespace zl::host {

inline constexpr const WCHAR* kInstalledOptionsValue = u"InstalledOptions";

class InstalledOptions {
 public:
  // Reads "KEYWORD=CHOICE;…". Parts without "=" or without a keyword are skipped; "%25",
  // "%3B" and "%3D" stand for "%", ";" and "=" in keywords and choices.
  static InstalledOptions Parse(std::string_view text);
  std::string Format() const;

  // The choice the state names for a keyword; nothing when it names none.
  std::optional<std::string> ChoiceOf(std::string_view keyword) const;
  // Replaces the keyword's choice, or adds the keyword at the end.
  void Set(const std::string& keyword, const std::string& choice);
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// The state stored for a printer; empty when none is stored or the value is not a REG_SZ.
InstalledOptions LoadInstalledOptions(HANDLE printer);
// Stores the state; throws a HostError when the printer's data cannot be written.
void SaveInstalledOptions(HANDLE printer, const InstalledOptions& options);

}  // namespace zl::host
