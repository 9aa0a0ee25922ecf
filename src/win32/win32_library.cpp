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

}  // namespace

HMODULE Win32Library::Load(const WCHAR* nameOrPath) {
  // The loader gives no library for no name; it is refused here without asking.
  if (nameOrPath == nullptr || *nameOrPath == 0) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return LoadLibraryW(ApiText(nameOrPath));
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
