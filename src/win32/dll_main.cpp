// The DLL entry, called by the loader after the run-time library's own start-up.
#include "core/module_state.h"
#include "win32/windows_api.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH: zl::OnProcessAttach(instance); break;
    case DLL_PROCESS_DETACH: zl::OnProcessDetach(reserved != nullptr); break;
    default:  // threads starting and ending need nothing
      break;
  }
  return TRUE;
}
