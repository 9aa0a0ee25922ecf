/*
 * Inserts texts by position and searches them in a circle, folding only A to Z.
 */
#include "posix/ui/controls/string_list.h"

#include <algorithm>

namespace zl::posix::ui {
namespace {

WCHAR Fold(WCHAR c) { return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c - u'A' + u'a') : c; }

bool SameLetters(WStringView a, WStringView b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](WCHAR x, WCHAR y) { return Fold(x) == Fold(y); });
}

}  // namespace

INT StringList::Insert(LONG_PTR index, WStringView text) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  // New entries start with item data 0.
  entries_.insert(entries_.begin() + index, Entry{WString(text), 0});
  return static_cast<INT>(index);
}

INT StringList::Find(LONG_PTR after, WStringView text, bool exact) const {
  const INT count = Count();
  const INT start = Has(after) ? static_cast<INT>(after) + 1 : 0;
  for (INT step = 0; step < count; ++step) {
    // With four entries and after = 2 the order is 3, 0, 1, 2, so the entry searched from comes
    // last.
    const INT index = (start + step) % count;
    const WStringView entry = At(index).text;
    // An empty text is a prefix of any entry, so without exact the first one tried matches.
    if (exact ? SameLetters(entry, text)
              : (entry.size() >= text.size() && SameLetters(entry.substr(0, text.size()), text)))
      return index;
  }
  return -1;
}

}  // namespace zl::posix::ui
