// A save of the overlay store that the next load sees whole or not at all, also where every
// key is written on its own (the Windows private-profile functions write each call through
// to the file): the entries go first into one journal section, written whole in one change
// with its completion mark last, then into their own sections, and the journal goes last. A
// load that finds a complete journal reads the catalog from it; the next save first
// finishes its work. The journal's keys are "section|key", its mark "Complete=1".
#pragma once

#include <vector>

#include "interface/win_types.h"

namespace zl {

struct ProfileEntry {
  WString section;
  WString key;
  WString value;
  bool operator==(const ProfileEntry&) const = default;
};

// Where a load reads the catalog: the sections themselves, or the journal of a save that
// was cut off after its journal was complete.
class CatalogSource {
 public:
  explicit CatalogSource(const WCHAR* file);

  bool FromJournal() const { return journal_; }
  // The private-profile reads, with the empty text and 0 as defaults.
  DWORD ReadString(const WCHAR* section, const WCHAR* key, WCHAR* out, std::size_t capacity) const;
  UINT ReadInt(const WCHAR* section, const WCHAR* key) const;

 private:
  const WCHAR* file_;
  bool journal_;
};

// Writes the entries in order into their sections, through the journal. False at the
// first write that failed (the last error says why).
bool WriteThroughJournal(const std::vector<ProfileEntry>& entries, const WCHAR* file);

// Writes the entries straight into their sections and then removes the journal: the end of
// a save whose journal is complete. False at the first write that failed.
bool FinishFromJournal(const std::vector<ProfileEntry>& entries, const WCHAR* file);

}  // namespace zl
