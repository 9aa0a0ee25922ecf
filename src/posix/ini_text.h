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
//
// The text is held as its lines, grouped by section, with the first section of each name
// and the first entry of each key indexed, so that a lookup or an edit costs the same in a
// large file as in a small one. Each line keeps its bytes in the file's encoding once they
// were asked for, so that writing the file again encodes only the lines edited since.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "interface/win_types.h"
#include "posix/ini_encoding.h"

namespace zl::posix {

// Text without the blanks (spaces and tabs) at either end.
WStringView TrimBlanks(WStringView text);

// False for names the file could not give back: a line break anywhere, a '=' in a key or a
// key that starts with '[' or ';'. Names are taken as trimmed.
bool IsValidSectionName(WStringView name);
bool IsValidKeyName(WStringView name);

class IniText {
 public:
  IniText(WStringView text, IniEncoding encoding);
  IniText(IniText&&) noexcept;
  IniText& operator=(IniText&&) noexcept;
  ~IniText();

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
  // Answers whether the text changed: giving an entry the value it has changes nothing.
  bool Set(WStringView section, WStringView key, WStringView value);

  // Gives the first section named section exactly the entries, one "key=value" line each
  // in the order given (keys that repeat included), in place of every line after its
  // header; later sections of that name lose their lines too, keeping their headers.
  // Without such a section, a new one at the end holds the entries (none is made for no
  // entries). Only the first line of a value is written. Answers whether the text changed.
  using Entry = std::pair<WStringView, WStringView>;  // key, value
  bool ReplaceSection(WStringView section, const std::vector<Entry>& entries);

  // Remove the first matching entry, or the first section of that name with all its
  // lines. Answer whether anything was removed.
  bool RemoveKey(WStringView section, WStringView key);
  bool RemoveSection(WStringView section);

  // The file's bytes: the encoding's byte-order mark and every line encoded. A line the
  // encoding cannot hold whole becomes what reading its bytes back gives, as the file will
  // hold it.
  std::string Bytes();

 private:
  struct Line;
  struct Section;
  using NameIndex = std::unordered_map<std::u16string, std::size_t>;

  const Section* FirstSection(WStringView name) const;
  Section* FirstSection(WStringView name);
  void IndexSections();
  void IndexNames();  // the sections and the entries of each
  // The text's first line break (CR LF, LF or CR); CR LF when there is none yet.
  WString LineBreak() const;
  // Gives the text's last line a line break, so that lines can follow it.
  void EndLastLine(const WString& lineBreak);

  IniEncoding encoding_;
  // The part before the first header first, then one section per header, in file order.
  std::vector<Section> sections_;
  NameIndex firstSection_;  // folded name: the first section with that header
};

}  // namespace zl::posix
