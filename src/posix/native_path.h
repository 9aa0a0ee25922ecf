// Paths and text between the plug-in's UTF-16 and the POSIX system's UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "interface/win_types.h"

namespace zl::posix {

// The POSIX path for a path the plug-in built: UTF-16 to UTF-8, and every backslash turned
// into a slash, because the plug-in builds Windows-style paths (DIR + "\3\" + NAME). Drive
// letters are not translated. A null path gives an empty string.
std::string NativePath(const WCHAR* path);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(WStringView text);

// UTF-8 to UTF-16. Each ill-formed sequence (its longest start that could have begun a
// valid character, or one stray byte) becomes one U+FFFD.
WString FromUtf8(std::string_view text);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace zl::posix
