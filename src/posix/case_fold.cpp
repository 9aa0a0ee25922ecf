/*
 * Folds UTF-16 units through a table of code ranges and compares two strings by their folded
 * units. FoldCase answers ASCII by arithmetic and searches the table for the rest;
 * EqualsIgnoringCase calls it on pairs of units that differ. No locale is consulted, so the answer
 * depends on the arguments alone.
 */
#include "posix/case_fold.h"

namespace zl::posix {
namespace {

// Units first..last fold by adding delta; with everyOther, only first, first + 2, ... do
// (the upper-case half of alternating upper/lower pairs).
struct FoldRange {
  char16_t first;
  char16_t last;
  int delta;
  bool everyOther;
};

// Ranges must stay in ascending order and must not overlap: FoldCase stops at the first range that
// begins above the unit. Units left in a gap fold to themselves, such as U+00D7 between U+00D6 and
// U+00D8, or U+0130 between U+012E and U+0132.
constexpr FoldRange kFoldRanges[] = {
    // Latin-1 and Latin Extended-A
    {0x00B5, 0x00B5, 0x03BC - 0x00B5, false},
    {0x00C0, 0x00D6, 0x20, false},
    {0x00D8, 0x00DE, 0x20, false},
    {0x0100, 0x012E, 1, true},
    {0x0132, 0x0136, 1, true},
    {0x0139, 0x0147, 1, true},
    {0x014A, 0x0176, 1, true},
    {0x0178, 0x0178, 0x00FF - 0x0178, false},
    {0x0179, 0x017D, 1, true},
    {0x017F, 0x017F, 's' - 0x017F, false},
    // Greek
    {0x0370, 0x0372, 1, true},
    {0x0376, 0x0376, 1, false},
    {0x037F, 0x037F, 0x03F3 - 0x037F, false},
    {0x0386, 0x0386, 0x03AC - 0x0386, false},
    {0x0388, 0x038A, 0x25, false},
    {0x038C, 0x038C, 0x03CC - 0x038C, false},
    {0x038E, 0x038F, 0x3F, false},
    {0x0391, 0x03A1, 0x20, false},
    {0x03A3, 0x03AB, 0x20, false},
    {0x03C2, 0x03C2, 1, false},
    {0x03CF, 0x03CF, 0x03D7 - 0x03CF, false},
    {0x03D0, 0x03D0, 0x03B2 - 0x03D0, false},
    {0x03D1, 0x03D1, 0x03B8 - 0x03D1, false},
    {0x03D5, 0x03D5, 0x03C6 - 0x03D5, false},
    {0x03D6, 0x03D6, 0x03C0 - 0x03D6, false},
    {0x03D8, 0x03EE, 1, true},
    {0x03F0, 0x03F0, 0x03BA - 0x03F0, false},
    {0x03F1, 0x03F1, 0x03C1 - 0x03F1, false},
    {0x03F4, 0x03F4, 0x03B8 - 0x03F4, false},
    {0x03F5, 0x03F5, 0x03B5 - 0x03F5, false},
    {0x03F7, 0x03F7, 1, false},
    {0x03F9, 0x03F9, 0x03F2 - 0x03F9, false},
    {0x03FA, 0x03FA, 1, false},
    {0x03FD, 0x03FF, 0x037B - 0x03FD, false},
    // Cyrillic
    {0x0400, 0x040F, 0x50, false},
    {0x0410, 0x042F, 0x20, false},
    {0x0460, 0x0480, 1, true},
    {0x048A, 0x04BE, 1, true},
    {0x04C0, 0x04C0, 0x04CF - 0x04C0, false},
    {0x04C1, 0x04CD, 1, true},
    {0x04D0, 0x052E, 1, true},
};

}  // namespace

char16_t FoldCase(char16_t unit) {
  if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
  for (const FoldRange& range : kFoldRanges) {
    if (unit < range.first) break;
    if (unit > range.last) continue;
    // U+0139 has offset 0 and becomes U+013A; U+013A has offset 1, is already lower case and
    // stays.
    if (range.everyOther && (unit - range.first) % 2 != 0) return unit;
    return static_cast<char16_t>(unit + range.delta);
  }
  return unit;
}

bool EqualsIgnoringCase(WStringView a, WStringView b) {
  // Folding maps one unit to one unit, so strings of different length can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

}  // namespace zl::posix
