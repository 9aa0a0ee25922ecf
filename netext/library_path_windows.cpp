// The two system functions this needs, declared from their published documentation.
#include "library_path.h"

namespace {

void* module = nullptr;

}  // namespace

extern "C" {
__declspec(dllimport) unsigned long __stdcall GetModuleFileNameA(void* module, char* buffer, unsigned long size);

// The entry of the DLL: keeps its module handle for GetModuleFileNameA.
int __stdcall DllMain(void* instance, unsigned long reason, void*) {
  constexpr unsigned long kProcessAttach = 1;
  if (reason == kProcessAttach) module = instance;
  return 1;
}
}

namespace zl::netext {

std::string LibraryPath() {
  char path[1024] = {};
  const unsigned long length = GetModuleFileNameA(module, path, sizeof path);
  return length == 0 || length >= sizeof path ? std::string() : std::string(path, length);
}

// GetModuleFileNameA already answers in the ANSI code page.
std::string CallersPath(const std::string& path) { return path; }

}  // namespace zl::netext
