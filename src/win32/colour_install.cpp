// Installing a colour profile through the system, which the host does for a driver's
// profiles and a scenario's. Built into zlinstall, which the plug-in does not link.
#include "platform/installation.h"
#include "win32/windows_api.h"

#include <icm.h>

namespace zl {

bool InstallColourProfile(const WCHAR* path) {
  return InstallColorProfileW(nullptr, win32::ApiText(path)) != FALSE;
}

}  // namespace zl
