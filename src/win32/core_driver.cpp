#include "win32/core_driver.h"

#include "win32/windows_api.h"

namespace zl::win32 {
namespace {

// Wine's ntdll exports its version; Windows' does not.
bool RunsOnWine() {
  const ::HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

CoreDriverFiles SystemPostScriptDriver() {
  if (RunsOnWine()) return {u"wineps.drv", u"wineps.drv"};
  return {u"PSCRIPT5.DLL", u"PS5UI.DLL"};
}

}  // namespace zl::win32
