// Load and unload of the plug-in's shared object: the POSIX counterpart of the DLL entry.
#include <dlfcn.h>

#include "core/module_state.h"

namespace {

// The module handle is this shared object's own dlopen handle, found without loading it
// again; it stays valid while the object is loaded.
void* OwnHandle() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnHandle), &info) == 0 || info.dli_fname == nullptr) return nullptr;
  void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);  // drop the reference the lookup added
  return handle;
}

__attribute__((constructor)) void AttachPlugin() { zl::OnProcessAttach(OwnHandle()); }
// A destructor runs both when the object is unloaded and at exit, which it cannot tell
// apart; it releases what is left, as an unload would.
__attribute__((destructor)) void DetachPlugin() { zl::OnProcessDetach(false); }

}  // namespace
