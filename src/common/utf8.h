// Conversions between UTF-8 and UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "interface/win_types.h"

namespace zl {

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(WStringView text);

// UTF-8 to UTF-16. Each ill-formed sequence (its longest start that could have begun a
// valid character, or one stray byte) becomes one U+FFFD.
WString FromUtf8(std::string_view text);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace zl
