// Installing a colour profile through the system, which the host does for a driver's
// profiles and a scenario's. Built into zlinstall, which the plug-in does not link.
#include <string>

#include "install/installation.h"
#include "win32/windows_api.h"

#include <icm.h>

namespace zl {

// A profile of the same file name installed earlier is replaced: the system refuses to
// copy over it (ERROR_FILE_EXISTS), and a scenario's profile must be the one it names.
bool InstallColourProfile(const WCHAR* path) {
  if (InstallColorProfileW(nullptr, win32::ApiText(path)) != FALSE) return true;
  if (GetLastError() != ERROR_FILE_EXISTS) return false;
  const WCHAR* name = path;
  for (const WCHAR* at = path; *at != 0; ++at)
    if (*at == u'\\' || *at == u'/') name = at + 1;
  wchar_t installed[MAX_PATH] = {};
  ::DWORD size = sizeof installed;
  if (!GetColorDirectoryW(nullptr, installed, &size)) return false;
  const std::wstring earlier = std::wstring(installed) + L"\\" + win32::ApiText(name);
  UninstallColorProfileW(nullptr, earlier.c_str(), TRUE);
  return InstallColorProfileW(nullptr, win32::ApiText(path)) != FALSE;
}

}  // namespace zl
