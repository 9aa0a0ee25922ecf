// A module loaded for its resources, released with the object.
#pragma once

#include "common/utf8.h"
#include "host_error.h"
#include "platform/platform.h"

namespace zl::host {

// Loads in the constructor and throws when that fails; the destructor does not run then, so
// Release only sees a handle that was loaded. Copying is deleted because two objects holding one
// handle would release it twice.
class LoadedModule {
 public:
  explicit LoadedModule(const WString& path) : path_(path), handle_(Library().Load(path.c_str())) {
    if (handle_ == nullptr) throw HostError("cannot load " + ToUtf8(path));
  }
  ~LoadedModule() { Library().Release(handle_); }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  HMODULE Handle() const { return handle_; }
  const WString& Path() const { return path_; }

 private:
  WString path_;
  HMODULE handle_;
};

}  // namespace zl::host
