// Case-insensitive comparison of section and key names.
#pragma once

#include "interface/win_types.h"

namespace zl::posix {

// The simple case folding of one UTF-16 unit for ASCII, Latin-1, Latin Extended-A, Greek
// and Cyrillic (U+0400..U+052F); every other unit folds to itself. Folding maps upper to
// lower case, plus the few letters whose folding goes elsewhere (long s to s, final sigma
// to sigma, the micro sign to mu). Dotted capital I keeps its own identity, as in simple
// folding.
char16_t FoldCase(char16_t unit);

bool EqualsIgnoringCase(WStringView a, WStringView b);

}  // namespace zl::posix
