// Paths between the plug-in's UTF-16 and the POSIX system's UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "common/utf8.h"
#include "interface/win_types.h"

namespace zl::posix {

// The POSIX path for a path the plug-in built: UTF-16 to UTF-8, and every backslash turned
// into a slash, because the plug-in builds Windows-style paths (DIR + "\3\" + NAME). Drive
// letters are not translated. A null path gives an empty string.
std::string NativePath(const WCHAR* path);

}  // namespace zl::posix
