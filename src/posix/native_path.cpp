/*
 * Converts paths to UTF-8 first, where no multi-byte sequence contains the backslash byte it
 * replaces.
 */
#include "posix/native_path.h"

#include "common/utf8.h"

namespace zl::posix {

std::string NativePath(const WCHAR* path) {
  if (path == nullptr) return {};
  std::string native = ToUtf8(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

}  // namespace zl::posix
