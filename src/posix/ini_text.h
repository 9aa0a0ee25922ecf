// The text of a private-profile file, with the lookups and edits of the private-profile
// functions. The text is UTF-16 as decoded from the file; a line ends at CR LF, LF or a
// lone CR.
//
//   [section]        a header: the name runs from '[' to the last ']' of the line, blanks
//                    around it ignored, anything after that ']' too
//   key=value        an entry: key and value without the blanks around them; a value
//                    wrapped in matching single or double quotes loses them; a NUL ends it
//   ; comment        an entry like any other when it has a '=' (its key starts with ';'),
//                    but never listed among the keys of its section
//
// Blank lines, lines without '=' and lines that start with '[' but have no ']' are
// ignored. The lines before the first header form a section without a name.
//
// Names compare case-insensitively (case_fold.h). A section name may occur more than once:
// only the first such section is read and edited, as the system does.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "interface/win_types.h"

namespace zl::posix {

// Text without the blanks (spaces and tabs) at either end.
WStringView TrimBlanks(WStringView text);

// False for names the file could not give back: a line break anywhere, a '=' in a key or a
// key that starts with '[' or ';'. Names are taken as trimmed.
bool IsValidSectionName(WStringView name);
bool IsValidKeyName(WStringView name);

class IniText {
 public:
  explicit IniText(WString text) : text_(std::move(text)) {}

  // The value of the first entry named key in the first section named section.
  std::optional<WStringView> Find(WStringView section, WStringView key) const;

  // The names of every section with a name, duplicates included, in file order.
  std::vector<WStringView> SectionNames() const;
  // The keys of the first section named section, comments left out, in file order.
  std::vector<WStringView> KeyNames(WStringView section) const;

  // Gives key the value. Only the first line of value is written: a value is one line. The
  // first matching entry keeps its key, its '=' and the blanks after it and gets the new
  // value. Without one, the entry "key=value" goes to the end of the first section of that
  // name (before its trailing blank lines), or a new section at the end of the text.
  void Set(WStringView section, WStringView key, WStringView value);

  // Remove the first matching entry, or the first section of that name with all its
  // lines. Answer whether anything was removed.
  bool RemoveKey(WStringView section, WStringView key);
  bool RemoveSection(WStringView section);

  const WString& Text() const { return text_; }

 private:
  struct Section;
  std::optional<Section> FirstSection(WStringView name) const;

  // The text's first line break (CR LF, LF or CR); CR LF when there is none yet.
  WString LineBreak() const;
  void InsertLines(std::size_t pos, std::initializer_list<WStringView> lines);

  WString text_;
};

}  // namespace zl::posix
