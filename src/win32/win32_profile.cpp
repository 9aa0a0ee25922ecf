#include "win32/win32_profile.h"

#include "win32/windows_api.h"

namespace zl::win32 {

DWORD Win32Profile::ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out,
                               DWORD capacity, const WCHAR* file) {
  // Without room for even a terminator nothing is read. Otherwise the count returned leaves out
  // the terminator, so a value cut to fit 10 units gives 9.
  if (out == nullptr || capacity == 0) return 0;
  return GetPrivateProfileStringW(ApiText(section), ApiText(key), ApiText(fallback), reinterpret_cast<wchar_t*>(out),
                                  capacity, ApiText(file));
}

UINT Win32Profile::ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) {
  return GetPrivateProfileIntW(ApiText(section), ApiText(key), fallback, ApiText(file));
}

bool Win32Profile::WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) {
  return WritePrivateProfileStringW(ApiText(section), ApiText(key), ApiText(value), ApiText(file)) != FALSE;
}

bool Win32Profile::WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) {
  return WritePrivateProfileSectionW(ApiText(section), ApiText(entries), ApiText(file)) != FALSE;
}

}  // namespace zl::win32
