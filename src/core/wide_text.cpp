/*
 * Measures, copies, cuts and compares UTF-16 text in units, counting the terminator against a
 * buffer's capacity in both copies.
 */
#include "core/wide_text.h"

#include <algorithm>

namespace zl {

std::size_t BoundedLength(const WCHAR* text, std::size_t capacity) {
  std::size_t length = 0;
  while (length < capacity && text[length] != 0) ++length;
  return length;
}

bool CopyIfFits(WCHAR* buffer, std::size_t capacity, WStringView text) {
  // The terminator needs a unit of its own: 259 units fit a capacity of 260, 260 do not.
  if (text.size() + 1 > capacity) return false;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = 0;
  return true;
}

void CopyTruncated(WCHAR* buffer, std::size_t capacity, WStringView text) {
  if (capacity == 0) return;
  const std::size_t count = std::min(text.size(), capacity - 1);
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = 0;
}

WStringView WholeCharacters(WStringView text, std::size_t units) {
  text = text.substr(0, units);
  // A high surrogate at the end has no partner left: cutting a pair to one unit leaves an empty
  // text.
  if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringAsciiCase(WStringView a, WStringView b) {
  auto fold = [](WCHAR c) { return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c - u'A' + u'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](WCHAR x, WCHAR y) { return fold(x) == fold(y); });
}

}  // namespace zl
