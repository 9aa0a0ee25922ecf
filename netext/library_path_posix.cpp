/*
 * Asks the dynamic loader which loaded file contains this very function and returns its path.
 */
#include <dlfcn.h>

#include "library_path.h"

namespace zl::netext {

std::string LibraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

}  // namespace zl::netext
