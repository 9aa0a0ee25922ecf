// Paths between the plug-in's UTF-16 and the POSIX system's UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "common/utf8.h"
#include "interface/win_types.h"

namespace zl::posix {

// The POSIX path for a path the plug-in built: UTF-16 to UTF-8, and every backslash turned
// into a slash, because the plug-in builds Windows-style paths (DIR + "\3\" + NAME). Drive
// letters are not translated. A null path gives an empty string. Names are found as on
// Windows, whatever their case: each part of the path that does not exist as written is
// the entry of its folder whose name differs only in case (the first such in name order),
// so that a driver listing "zlmodel.ini" reads "ZLMODEL.INI"; a part no entry matches stays
// as written, and so does everything after it.
std::string NativePath(const WCHAR* path);

// The path as the plug-in wrote it, UTF-16 to UTF-8 and backslashes turned into slashes,
// without looking its names up: NativePath is FoundIgnoringCase of it.
std::string SlashedPath(const WCHAR* path);

// The same lookup for a POSIX path.
std::string FoundIgnoringCase(const std::string& path);

}  // namespace zl::posix
