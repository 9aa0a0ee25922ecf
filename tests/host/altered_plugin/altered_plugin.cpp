// A changed plug-in for the host's tests: it loads the real plug-in and forwards every call
// to it, except that its IZlDocumentScan reports one feature's selection differently
// (ZLHairLine as 7). A host that reads the scan through the library it loads prints the
// change; one that read the plug-in's state some other way would not.
#include <atomic>
#include <cstring>

#include "interface/document_scan.h"
#include "platform/platform.h"

namespace zl {
namespace {

// Hands the host a wrapper in place of the real plug-in's object. DllGetClassObject gives out one
// static factory, whose CreateInstance has the real library make its object and puts an
// AlteredPlugin around it. The wrapper holds one reference to each of the real object's two
// interfaces and passes calls straight through; only GetFeature edits an answer on its way back.
// The wrappers alive are counted in liveObjects, which decides whether the library may be
// unloaded.
constexpr DWORD kAlteredSelection = 7;
std::atomic<LONG> liveObjects{0};

// The real plug-in, loaded on first use and kept for the life of the process.
HMODULE RealPlugin() {
  // The static runs the load once, and its result is kept even if the load failed. The empty u
  // literal turns the path macro beside it into a UTF-16 string.
  static const HMODULE library = Library().Load(u"" ZL_REAL_PLUGIN_PATH);
  return library;
}

class AlteredPlugin final : public IPrintOemUI, public IZlDocumentScan {
 public:
  // Takes over the caller's references to both interfaces without adding its own; Release gives
  // them back.
  AlteredPlugin(IPrintOemUI* real, IZlDocumentScan* realScan) : real_(real), realScan_(realScan) { ++liveObjects; }

  HRESULT ZL_STDCALL QueryInterface(const IID& riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    // Each interface is a separate base with its own address, so the cast must match the id asked
    // for. IUnknown is answered through IPrintOemUI each time, which keeps the object's identity
    // the same whichever interface is asked.
    if (riid == IID_IUnknown || riid == IID_IPrintOemUI) *ppv = static_cast<IPrintOemUI*>(this);
    if (riid == IID_IZlDocumentScan) *ppv = static_cast<IZlDocumentScan*>(this);
    if (*ppv == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG ZL_STDCALL AddRef() override { return static_cast<ULONG>(++references_); }
  ULONG ZL_STDCALL Release() override {
    // The new count is kept in a local, because once this reference is given up another thread may
    // delete the object.
    const LONG remaining = --references_;
    if (remaining != 0) return static_cast<ULONG>(remaining);
    realScan_->Release();
    real_->Release();
    --liveObjects;
    delete this;
    return 0;
  }

  HRESULT ZL_STDCALL GetFeatureCount(const OEMCUIPPARAM* param, DWORD* count) override {
    return realScan_->GetFeatureCount(param, count);
  }
  HRESULT ZL_STDCALL GetFeature(const OEMCUIPPARAM* param, DWORD index, ZLSCANFEATURE* feature) override {
    const HRESULT result = realScan_->GetFeature(param, index, feature);
    // The feature is looked at only after S_OK, when the real plug-in has filled it in. A
    // ZLHairLine selection of 1 thus reaches the host as 7, while other features and failures pass
    // unchanged.
    if (result == S_OK && std::strcmp(feature->szName, "ZLHairLine") == 0) feature->dwSelection = kAlteredSelection;
    return result;
  }

  HRESULT ZL_STDCALL GetInfo(DWORD a, void* b, DWORD c, DWORD* d) override { return real_->GetInfo(a, b, c, d); }
  HRESULT ZL_STDCALL DevMode(DWORD a, OEMDMPARAM* b) override { return real_->DevMode(a, b); }
  HRESULT ZL_STDCALL PublishDriverInterface(IUnknown* a) override { return real_->PublishDriverInterface(a); }
  HRESULT ZL_STDCALL CommonUIProp(DWORD a, OEMCUIPPARAM* b) override { return real_->CommonUIProp(a, b); }
  HRESULT ZL_STDCALL DocumentPropertySheets(PROPSHEETUI_INFO* a, LPARAM b) override {
    return real_->DocumentPropertySheets(a, b);
  }
  HRESULT ZL_STDCALL DevicePropertySheets(PROPSHEETUI_INFO* a, LPARAM b) override {
    return real_->DevicePropertySheets(a, b);
  }
  HRESULT ZL_STDCALL DevQueryPrintEx(OEMUIOBJ* a, void* b, DEVMODEW* c, void* d) override {
    return real_->DevQueryPrintEx(a, b, c, d);
  }
  HRESULT ZL_STDCALL DeviceCapabilities(OEMUIOBJ* a, HANDLE b, WCHAR* c, WORD d, void* e, DEVMODEW* f, void* g, DWORD h,
                                        DWORD* i) override {
    return real_->DeviceCapabilities(a, b, c, d, e, f, g, h, i);
  }
  HRESULT ZL_STDCALL UpgradePrinter(DWORD a, BYTE* b) override { return real_->UpgradePrinter(a, b); }
  HRESULT ZL_STDCALL PrinterEvent(WCHAR* a, INT b, DWORD c, LPARAM d) override {
    return real_->PrinterEvent(a, b, c, d);
  }
  HRESULT ZL_STDCALL DriverEvent(DWORD a, DWORD b, BYTE* c, LPARAM d) override {
    return real_->DriverEvent(a, b, c, d);
  }
  HRESULT ZL_STDCALL QueryColorProfile(HANDLE a, OEMUIOBJ* b, DEVMODEW* c, void* d, ULONG e, void* f, ULONG* g,
                                       FLONG* h) override {
    return real_->QueryColorProfile(a, b, c, d, e, f, g, h);
  }
  HRESULT ZL_STDCALL FontInstallerDlgProc(HWND a, UINT b, WPARAM c, LPARAM d) override {
    return real_->FontInstallerDlgProc(a, b, c, d);
  }
  HRESULT ZL_STDCALL UpdateExternalFonts(HANDLE a, HANDLE b, WCHAR* c) override {
    return real_->UpdateExternalFonts(a, b, c);
  }

 private:
  // Starts at 1 for the creator, which CreateAltered drops once the caller has its own.
  std::atomic<LONG> references_{1};
  IPrintOemUI* real_;
  IZlDocumentScan* realScan_;
};

// Makes the real plug-in's object and wraps it.
HRESULT CreateAltered(const IID& riid, void** ppv) {
  auto getClassObject =
      reinterpret_cast<PFN_DllGetClassObject>(Library().FindExport(RealPlugin(), "DllGetClassObject"));
  if (getClassObject == nullptr) return E_FAIL;
  void* factory = nullptr;
  HRESULT result = getClassObject(CLSID_OEMUI, IID_IClassFactory, &factory);
  if (result != S_OK) return result;
  void* real = nullptr;
  result = static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IID_IPrintOemUI, &real);
  // Released before the result is checked, so that a failed creation does not leak the factory.
  static_cast<IClassFactory*>(factory)->Release();
  if (result != S_OK) return result;
  void* realScan = nullptr;
  // Success gives a second reference on the real object, so from here there are two to release.
  result = static_cast<IPrintOemUI*>(real)->QueryInterface(IID_IZlDocumentScan, &realScan);
  if (result != S_OK) {
    static_cast<IPrintOemUI*>(real)->Release();
    return result;
  }
  auto* altered = new AlteredPlugin(static_cast<IPrintOemUI*>(real), static_cast<IZlDocumentScan*>(realScan));
  // On success the count goes from 1 to 2 and the Release below brings it back to 1, the caller's.
  // If riid is unknown the count stays at 1, and that Release deletes the wrapper and both real
  // references with it.
  result = altered->QueryInterface(riid, ppv);
  altered->Release();
  return result;
}

class AlteredFactory final : public IClassFactory {
 public:
  HRESULT ZL_STDCALL QueryInterface(const IID& riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = riid == IID_IUnknown || riid == IID_IClassFactory ? this : nullptr;
    return *ppv == nullptr ? E_NOINTERFACE : S_OK;
  }
  // One factory for the process.
  ULONG ZL_STDCALL AddRef() override { return 2; }
  ULONG ZL_STDCALL Release() override { return 1; }
  HRESULT ZL_STDCALL CreateInstance(IUnknown* outer, const IID& riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    // Aggregation is refused before the real plug-in is loaded, with the caller's pointer already
    // null.
    return outer != nullptr ? CLASS_E_NOAGGREGATION : CreateAltered(riid, ppv);
  }
  HRESULT ZL_STDCALL LockServer(BOOL) override { return S_OK; }
};

}  // namespace
}  // namespace zl

extern "C" __attribute__((visibility("default"))) zl::HRESULT DllGetClassObject(const zl::CLSID& rclsid,
                                                                                const zl::IID& riid, void** ppv) {
  static zl::AlteredFactory factory;
  if (!(rclsid == zl::CLSID_OEMUI)) return zl::CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(riid, ppv);
}

extern "C" __attribute__((visibility("default"))) zl::HRESULT DllCanUnloadNow() {
  // Only wrappers count: neither a held factory nor LockServer keeps the answer at S_FALSE.
  return zl::liveObjects == 0 ? zl::S_OK : zl::S_FALSE;
}
