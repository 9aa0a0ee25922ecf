#include "posix/posix_library.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "interface/com.h"
#include "posix/last_error.h"
#include "posix/native_path.h"

namespace zl::posix {
namespace {

bool EndsWithDll(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".dll";
}

}  // namespace

HMODULE PosixLibrary::Load(const WCHAR* nameOrPath) {
  if (nameOrPath == nullptr || *nameOrPath == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::string path = NativePath(nameOrPath);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr && EndsWithDll(path)) {
    const std::string shared = path.substr(0, path.size() - 4) + ".so";
    handle = dlopen(shared.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (handle == nullptr) SetLastError(ERROR_MOD_NOT_FOUND);
  return handle;
}

HMODULE PosixLibrary::LoadFromFolder(const WCHAR* fullPath) {
  if (fullPath == nullptr || NativePath(fullPath).rfind('/', 0) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return Load(fullPath);
}

HMODULE PosixLibrary::LoadResources(const WCHAR* fullPath) { return LoadFromFolder(fullPath); }

void* PosixLibrary::FindExport(HMODULE library, const char* name) {
  if (library == nullptr || name == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
  return symbol;
}

void PosixLibrary::Release(HMODULE library) {
  if (library != nullptr) dlclose(library);
}

WString PosixLibrary::ModulePath(HMODULE library) {
  if (library == nullptr) {
    std::error_code error;
    return FromUtf8(std::filesystem::read_symlink("/proc/self/exe", error).string());
  }
  link_map* map = nullptr;
  if (library == nullptr || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return {};
  return FromUtf8(map->l_name);
}

}  // namespace zl::posix
