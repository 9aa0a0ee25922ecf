// Filtered edits: what an edit keeps of typed or pasted text, and how many characters it
// removed (the edit then beeps once and moves its caret back by that many).
#pragma once

#include "interface/win_types.h"

namespace zl {

struct FilteredText {
  WString kept;
  std::size_t rejected = 0;  // characters removed
};

// Keeps the characters for which allowed answers true, in order.
template <typename Allowed>
FilteredText KeepOnly(WStringView text, Allowed&& allowed) {
  FilteredText result;
  for (const WCHAR c : text) {
    if (allowed(c))
      result.kept += c;
    else
      ++result.rejected;
  }
  return result;
}

}  // namespace zl
