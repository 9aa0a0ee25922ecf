// What the overlay definition dialog's edits keep of what is typed or pasted.
#include <gtest/gtest.h>

#include "filter_cases.h"
#include "overlay/overlay_filters.h"

namespace zl {
namespace {

using testing::ExpectFiltered;

// Each row gives the input, the text kept and the number of characters dropped. A number has at
// most four digits and no leading zero, so "0012" loses two characters. A second dash in one range
// goes, turning "1-5-7" into "1-57", while a comma allows a new range. A trailing dash stays,
// since typing "1-5" passes through "1-".
TEST(OverlayFilters, CustomPagesKeepNumbersRangesAndLists) {
  ExpectFiltered(FilterCustomPages, {
                                        {"0", "", 1},
                                        {"10", "10", 0},
                                        {"12345", "1234", 1},
                                        {"1-5-7", "1-57", 1},
                                        {"1,,2", "1,2", 1},
                                        {"-3", "3", 1},
                                        {"1-", "1-", 0},
                                        {"12-5", "12-5", 0},
                                        {"1,3,5-12", "1,3,5-12", 0},
                                        {"1-2,3-4", "1-2,3-4", 0},
                                        {",1", "1", 1},
                                        {"1 2", "12", 1},
                                        {"0012", "12", 2},
                                        {"9999,10000", "9999,1000", 1},
                                        {"a1b", "1", 2},
                                        {"", "", 0},
                                    });
}

// Drops count UTF-16 units, not bytes: the two Chinese characters take six bytes in the literal
// but count as 2. That literal is split before the A because a hex escape would otherwise take the
// A as another digit.
TEST(OverlayFilters, FormNamesKeepPrintableAsciiOtherThanDelimiters) {
  ExpectFiltered(FilterFormName, {
                                     {"Form-1_A.ps", "Form-1_A.ps", 0},
                                     {"a b", "ab", 1},
                                     {"a/b\\c", "abc", 2},
                                     {"(x)<y>[z]{w}%", "xyzw", 9},
                                     {"\xe8\xa1\xa8\xe6\xa0\xbc"
                                      "A",
                                      "A", 2},  // two Chinese characters
                                     {"tab\there", "tabhere", 1},
                                     {"~!@#$^&*", "~!@#$^&*", 0},
                                 });
  EXPECT_EQ(FilterFormName(u"\x7F").kept, u"\x7F");  // DEL is inside the kept range
}

}  // namespace
}  // namespace zl
