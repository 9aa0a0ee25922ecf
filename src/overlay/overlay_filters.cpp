/*
 * Filters text into the characters kept and a count of those rejected. The page list filter
 * carries state from one kept character to the next, while the form name filter judges each
 * character on its own.
 */
#include "overlay/overlay_filters.h"

namespace zl {
namespace {

constexpr std::size_t kMaxPageDigits = 4;

bool IsFormNameCharacter(WCHAR c) {
  if (c < 0x21 || c > 0x7F) return false;
  return WStringView(u"%()/<>[\\]{}").find(c) == WStringView::npos;
}

}  // namespace

FilteredText FilterCustomPages(WStringView text) {
  FilteredText result;
  std::size_t digits = 0;     // of the current number
  bool afterDigit = false;    // the last kept character was a digit
  bool itemHasRange = false;  // the current comma-separated item has its '-'
  // "1-2-3,04" becomes "1-23,4" with two rejected: the item's second '-' and the leading zero.
  for (const WCHAR c : text) {
    bool keep = false;
    if (c >= u'1' && c <= u'9') {
      keep = digits < kMaxPageDigits;
    } else if (c == u'0') {
      keep = digits > 0 && digits < kMaxPageDigits;
    } else if (c == u'-') {
      keep = afterDigit && !itemHasRange;
      if (keep) itemHasRange = true;
    } else if (c == u',') {
      keep = afterDigit;
      if (keep) itemHasRange = false;
    }
    if (!keep) {
      // A rejected character leaves the state untouched, so the next one is judged against the
      // last one kept.
      ++result.rejected;
      continue;
    }
    result.kept += c;
    const bool digit = c >= u'0' && c <= u'9';
    digits = digit ? digits + 1 : 0;
    afterDigit = digit;
  }
  return result;
}

FilteredText FilterFormName(WStringView text) { return KeepOnly(text, IsFormNameCharacter); }

}  // namespace zl
