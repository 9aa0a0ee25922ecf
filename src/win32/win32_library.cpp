#include "win32/win32_library.h"

#include <vector>

#include "win32/windows_api.h"

namespace zl::win32 {
namespace {

// Module paths may be longer than MAX_PATH; the buffer grows up to the longest path the
// system knows.
constexpr DWORD kFirstPathUnits = MAX_PATH;
constexpr DWORD kLongestPathUnits = 32768;

::HMODULE Native(HMODULE library) { return static_cast<::HMODULE>(library); }

bool IsFullPath(const WCHAR* path) {
  if (path == nullptr || *path == 0) return false;
  const bool drive = ((path[0] | 0x20) >= u'a' && (path[0] | 0x20) <= u'z') && path[1] == u':' &&
                     (path[2] == u'\\' || path[2] == u'/');
  const bool unc = (path[0] == u'\\' || path[0] == u'/') && (path[1] == u'\\' || path[1] == u'/');
  return drive || unc;
}

HMODULE LoadFullPath(const WCHAR* path, ::DWORD flags) {
  if (!IsFullPath(path)) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return LoadLibraryExW(ApiText(path), nullptr, flags);
}

}  // namespace

HMODULE Win32Library::Load(const WCHAR* nameOrPath) {
  // The loader gives no library for no name; it is refused here without asking.
  if (nameOrPath == nullptr || *nameOrPath == 0) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return LoadLibraryW(ApiText(nameOrPath));
}

HMODULE Win32Library::LoadFromFolder(const WCHAR* fullPath) {
  return LoadFullPath(fullPath, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE Win32Library::LoadResources(const WCHAR* fullPath) {
  return LoadFullPath(fullPath, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
}

void* Win32Library::FindExport(HMODULE library, const char* name) {
  if (library == nullptr || name == nullptr) {
    ::SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return reinterpret_cast<void*>(GetProcAddress(Native(library), name));
}

void Win32Library::Release(HMODULE library) {
  if (library != nullptr) FreeLibrary(Native(library));
}

WString Win32Library::ModulePath(HMODULE library) {
  for (DWORD units = kFirstPathUnits; units <= kLongestPathUnits; units *= 2) {
    std::vector<wchar_t> buffer(units, L'\0');
    const DWORD length = GetModuleFileNameW(Native(library), buffer.data(), units);
    if (length == 0) return {};
    if (length < units) return FromApi(buffer.data());  // a path that filled the buffer may have been cut
  }
  ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return {};
}

}  // namespace zl::win32
