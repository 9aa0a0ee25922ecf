/*
 * Makes plug-in objects for COM callers through a factory that begins with one reference, owned by
 * its creator. CreateInstance builds an object and queries it for the wanted interface, and
 * LockServer moves the module-wide lock count that DllCanUnloadNow reads.
 */
#include "plugin/class_factory.h"

#include <new>

#include "core/module_state.h"
#include "plugin/ui_plugin.h"

namespace zl {

HRESULT PluginClassFactory::QueryInterface(const IID& riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IClassFactory) {
    *ppv = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG PluginClassFactory::AddRef() { return static_cast<ULONG>(++references_); }

ULONG PluginClassFactory::Release() {
  const LONG remaining = --references_;
  if (remaining != 0) return static_cast<ULONG>(remaining);
  delete this;
  return 0;
}

HRESULT PluginClassFactory::CreateInstance(IUnknown* outer, const IID& riid, void** ppv) {
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  auto* plugin = new (std::nothrow) UiPlugin();
  if (plugin == nullptr) return E_OUTOFMEMORY;
  const HRESULT result = plugin->QueryInterface(riid, ppv);
  // Drops the reference the object was born with: after a successful query the caller's is left,
  // after a failed one none is and the object deletes itself.
  plugin->Release();
  return result;
}

HRESULT PluginClassFactory::LockServer(BOOL lock) {
  if (lock)
    ++Module().serverLocks;
  else
    --Module().serverLocks;
  return S_OK;
}

}  // namespace zl
