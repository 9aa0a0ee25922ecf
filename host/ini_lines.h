// The sections and entries of an INI file line by line, for reports that name the line a
// value stands on. The values themselves are read as the plug-in reads them, through the
// profile port; this only says where they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zl::host {

struct IniEntry {
  int line = 0;       // 1-based
  std::string key;    // without the blanks around it
  std::string value;  // without the blanks or the quotes around it
};

struct IniSection {
  int line = 0;
  std::string name;
  std::vector<IniEntry> entries;  // comments (keys starting with ';') left out

  // The first entry of that key, names compared without regard to case.
  const IniEntry* Find(const std::string& key) const;
};

struct IniLines {
  std::vector<IniSection> sections;  // in file order; the lines before the first header are left out

  // The first section of that name, compared without regard to case.
  const IniSection* Find(const std::string& name) const;
};

// The file's sections and entries; nothing when it cannot be read. A UTF-16 file (with its
// byte-order mark) is read as UTF-8.
std::optional<IniLines> ReadIniLines(const std::filesystem::path& file);

// Whether two names (of sections, keys or files) are the same without regard to the case of
// ASCII letters, as the system compares them.
bool SameName(const std::string& a, const std::string& b);

}  // namespace zl::host
