// The two functions the DLL exports.
#include <new>

#include "core/module_state.h"
#include "interface/oemui.h"
#include "plugin/class_factory.h"

#if defined(_WIN32)
#define ZL_EXPORT
#else
#define ZL_EXPORT __attribute__((visibility("default")))
#endif

extern "C" ZL_EXPORT zl::HRESULT ZL_STDCALL DllGetClassObject(const zl::CLSID& rclsid, const zl::IID& riid,
                                                              void** ppv) {
  using namespace zl;
  if (!(rclsid == CLSID_OEMUI)) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) PluginClassFactory();
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT result = factory->QueryInterface(riid, ppv);
  // The factory began with one reference, so a successful query leaves the caller holding the only
  // one, and a failed query lets this call delete the factory.
  factory->Release();
  return result;
}

extern "C" ZL_EXPORT zl::HRESULT ZL_STDCALL DllCanUnloadNow() {
  const zl::ModuleState& state = zl::Module();
  // Both counts must be zero, since a live UiPlugin or an outstanding lock still needs the DLL's
  // code in memory.
  return state.liveObjects == 0 && state.serverLocks == 0 ? zl::S_OK : zl::S_FALSE;
}
