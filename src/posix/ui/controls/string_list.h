// The entries of a list box or of a combo box's list: texts with their item data, and
// the searches LB_FIND* and CB_FIND* make.
#pragma once

#include <vector>

#include "interface/win_types.h"

namespace zl::posix::ui {

class StringList {
 public:
  struct Entry {
    WString text;
    LPARAM data = 0;
  };

  INT Count() const { return static_cast<INT>(entries_.size()); }
  bool Has(LONG_PTR index) const { return index >= 0 && index < Count(); }
  const Entry& At(INT index) const { return entries_[static_cast<std::size_t>(index)]; }
  Entry& At(INT index) { return entries_[static_cast<std::size_t>(index)]; }

  // Inserts before index (-1: at the end); answers the entry's index, or -1 when index is
  // past the end.
  INT Insert(LONG_PTR index, WStringView text);
  void Erase(INT index) { entries_.erase(entries_.begin() + index); }
  void Clear() { entries_.clear(); }

  // The first entry after `after` (-1: from the start), wrapping round, whose text equals
  // text (exact) or starts with it (!exact), ignoring the case of ASCII letters; -1 when
  // none does.
  INT Find(LONG_PTR after, WStringView text, bool exact) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace zl::posix::ui
