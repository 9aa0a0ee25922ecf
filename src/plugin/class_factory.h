// The class factory of the plug-in's only class.
#pragma once

#include <atomic>

#include "interface/com.h"

namespace zl {

class PluginClassFactory final : public IClassFactory {
 public:
  HRESULT ZL_STDCALL QueryInterface(const IID& riid, void** ppv) override;
  ULONG ZL_STDCALL AddRef() override;
  ULONG ZL_STDCALL Release() override;
  HRESULT ZL_STDCALL CreateInstance(IUnknown* outer, const IID& riid, void** ppv) override;
  HRESULT ZL_STDCALL LockServer(BOOL lock) override;

 private:
  std::atomic<LONG> references_{1};
};

}  // namespace zl
