/*
 * Turns a profile value into a 32-bit number in one forward pass over blanks, sign, base prefix
 * and digits, without reporting errors: text without digits looks the same as a stored 0.
 */
#include "posix/profile_integer.h"

namespace zl::posix {
namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// The digit's value, or 36 (no digit of any base used here) for anything else.
unsigned DigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return 36;
}

unsigned BaseOfPrefix(char16_t letter) {
  switch (letter) {
    case u'x': return 16;
    case u'o': return 8;
    case u'b': return 2;
    default: return 10;
  }
}

}  // namespace

UINT ParseProfileInteger(WStringView text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
    negative = text[pos] == u'-';
    ++pos;
  }

  unsigned base = 10;
  if (pos + 1 < text.size() && text[pos] == u'0') {
    base = BaseOfPrefix(text[pos + 1]);
    // Only a recognised prefix is skipped. In "010" the base stays 10 and the 0 counts as a digit,
    // giving 10.
    if (base != 10) pos += 2;
  }

  UINT value = 0;
  for (; pos < text.size(); ++pos) {
    const unsigned digit = DigitValue(text[pos]);
    // DigitValue accepts hex letters for every base, so this test ends "12ab" at 12.
    if (digit >= base) break;
    value = value * base + digit;
  }
  return negative ? 0u - value : value;
}

}  // namespace zl::posix
