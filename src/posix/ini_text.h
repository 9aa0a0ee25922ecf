// The text of a private-profile file, with the lookups and edits of the private-profile
// functions. The text is UTF-16 as decoded from the file; lines end in CR LF or LF.
//
//   [section]        a header: the name runs from '[' to the first ']', blanks around it
//                    ignored, anything after the ']' too
//   key=value        an entry: key and value without the blanks around them; a value
//                    wrapped in matching single or double quotes loses them; a NUL ends it
//   ; comment        ignored, as are blank lines, lines without '=', lines that start with
//                    '[' but have no ']', and every line before the first header
//
// Names compare case-insensitively (case_fold.h). A section name may occur more than once:
// a lookup searches each such section in file order and the first matching key wins.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "interface/win_types.h"

namespace zl::posix {

// Text without the blanks (spaces and tabs) at either end.
WStringView TrimBlanks(WStringView text);

// False for names the file could not give back: a line break anywhere, a ']' in a section
// name, a '=' in a key or a key that starts with '[' or ';'. Names are taken as trimmed.
bool IsValidSectionName(WStringView name);
bool IsValidKeyName(WStringView name);

class IniText {
 public:
  explicit IniText(WString text) : text_(std::move(text)) {}

  // The value of the first entry named key in the sections named section.
  std::optional<WStringView> Find(WStringView section, WStringView key) const;

  // Gives key the value. Only the first line of value is written: a value is one line. The
  // first matching entry keeps its key, its '=' and the blanks after it and gets the new
  // value. Without one, the entry "key=value" goes to the end of the first section of that
  // name (before its trailing blank lines), or a new section at the end of the text.
  void Set(WStringView section, WStringView key, WStringView value);

  // Remove every matching entry, or every section of that name with all its lines.
  // Answer whether anything was removed.
  bool RemoveKey(WStringView section, WStringView key);
  bool RemoveSection(WStringView section);

  const WString& Text() const { return text_; }

 private:
  using Range = std::pair<std::size_t, std::size_t>;

  // The line break of the text's first line: LF or CR LF; CR LF when there is none yet.
  WStringView LineBreak() const;
  void InsertLines(std::size_t pos, std::initializer_list<WStringView> lines);
  void Erase(const std::vector<Range>& ranges);

  WString text_;
};

}  // namespace zl::posix
