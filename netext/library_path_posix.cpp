#include <dlfcn.h>

#include "library_path.h"

#include "common/utf8.h"
#include "posix/ansi_code_page.h"

namespace zl::netext {

std::string LibraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

// The system's paths are UTF-8.
std::string CallersPath(const std::string& path) { return posix::ToAnsi(FromUtf8(path)); }

}  // namespace zl::netext
