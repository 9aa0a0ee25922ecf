/*
 * Loads the plug-in library, has its class factory create the plug-in object, and lends that
 * object a helper interface for calling back into the driver. The helper's setting calls turn the
 * pci pointer they are given into a DriverServices and pass the request on, with true becoming
 * S_OK and false E_FAIL. A session holds a reference to the plug-in object and its library handle,
 * and deals with them in that order when it ends.
 */
#include "plugin_session.h"

#include <cstdio>

#include "common/utf8.h"
#include "host_error.h"
#include "platform/platform.h"

namespace zl::host {
namespace {

#if defined(_WIN32)
constexpr const WCHAR* kPluginFileName = u"zlui.dll";
constexpr const char* kLibrarySuffix = ".dll";
#else
constexpr const WCHAR* kPluginFileName = u"libzlui.so";
constexpr const char* kLibrarySuffix = ".so";
#endif

}  // namespace

HRESULT DriverHelper::QueryInterface(const IID& riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IPrintOemDriverUI) {
    *ppv = static_cast<IPrintOemDriverUI*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

// The helper lives as long as the session; the counts only show that the plug-in pairs
// its references.
ULONG DriverHelper::AddRef() { return static_cast<ULONG>(++references_); }
ULONG DriverHelper::Release() { return static_cast<ULONG>(--references_); }

HRESULT DriverHelper::DrvGetDriverSetting(void* pci, const char* Feature, void* pOutput, DWORD cbSize, DWORD* pcbNeeded,
                                          DWORD* pdwOptionsReturned) {
  DriverServices* services = DriverServices::FromUiObject(pci);
  if (services == nullptr) return E_FAIL;
  return services->GetDriverSetting(Feature, pOutput, cbSize, pcbNeeded, pdwOptionsReturned) ? S_OK : E_FAIL;
}

HRESULT DriverHelper::DrvUpgradeRegistrySetting(HANDLE, const char*, const char*) { return E_NOTIMPL; }

HRESULT DriverHelper::DrvUpdateUISetting(void* pci, void* pOptItem, DWORD dwPreviousSelection, DWORD dwMode) {
  DriverServices* services = DriverServices::FromUiObject(pci);
  if (services == nullptr) return E_FAIL;
  return services->UpdateUISetting(pOptItem, dwPreviousSelection, dwMode) ? S_OK : E_FAIL;
}

WString DefaultPluginPath() {
  WString host = zl::Library().ModulePath(nullptr);
  // Both separators are looked for, and the one found is kept: on Linux /opt/zl/host gives
  // /opt/zl/libzlui.so. A path with no separator leaves the bare file name.
  const auto slash = host.find_last_of(u"/\\");
  return (slash == WString::npos ? WString() : host.substr(0, slash + 1)) + kPluginFileName;
}

// Nothing is put in front of the stem: on Linux "libzlui" gives "libzlui.so", while "zlui" gives
// "zlui.so".
std::string LibraryFileName(const std::string& stem) { return stem + kLibrarySuffix; }

std::string ResultName(HRESULT result) {
  const char* name = nullptr;
  switch (result) {
    case S_OK: name = "S_OK"; break;
    case S_FALSE: name = "S_FALSE"; break;
    case E_NOTIMPL: name = "E_NOTIMPL"; break;
    case E_NOINTERFACE: name = "E_NOINTERFACE"; break;
    case E_POINTER: name = "E_POINTER"; break;
    case E_FAIL: name = "E_FAIL"; break;
    case E_OUTOFMEMORY: name = "E_OUTOFMEMORY"; break;
    case CLASS_E_NOAGGREGATION: name = "CLASS_E_NOAGGREGATION"; break;
    case CLASS_E_CLASSNOTAVAILABLE: name = "CLASS_E_CLASSNOTAVAILABLE"; break;
    default: break;
  }
  // Room for "0x", eight digits and the final zero, 11 characters in all. E_FAIL comes out as
  // "E_FAIL (0x80004005)".
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(result));
  return name == nullptr ? std::string(hex) : std::string(name) + " (" + hex + ")";
}

PluginSession::PluginSession(const WString& path) : path_(path.empty() ? DefaultPluginPath() : path) {
  library_ = zl::Library().Load(path_.c_str());
  if (library_ == nullptr) throw HostError("cannot load the plug-in " + ToUtf8(path_));
  auto getClassObject =
      reinterpret_cast<PFN_DllGetClassObject>(zl::Library().FindExport(library_, "DllGetClassObject"));
  canUnloadNow_ = reinterpret_cast<PFN_DllCanUnloadNow>(zl::Library().FindExport(library_, "DllCanUnloadNow"));
  if (getClassObject == nullptr || canUnloadNow_ == nullptr) {
    // A constructor that throws gets no destructor call, so each failure from here on gives back
    // by hand what was taken so far.
    zl::Library().Release(library_);
    throw HostError("the plug-in " + ToUtf8(path_) + " lacks DllGetClassObject or DllCanUnloadNow");
  }

  void* factory = nullptr;
  HRESULT result = getClassObject(CLSID_OEMUI, IID_IClassFactory, &factory);
  if (result == S_OK) {
    void* plugin = nullptr;
    result = static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IID_IPrintOemUI, &plugin);
    // The factory serves for one object, so it is released at once, whether or not CreateInstance
    // succeeded.
    static_cast<IClassFactory*>(factory)->Release();
    plugin_ = static_cast<IPrintOemUI*>(plugin);
  }
  if (result != S_OK || plugin_ == nullptr) {
    zl::Library().Release(library_);
    throw HostError("the plug-in did not create its object: " + ResultName(result));
  }
  // The plug-in gets the address of a member, so its object has to be released before this
  // session's members go, as the destructor body does.
  result = plugin_->PublishDriverInterface(&helper_);
  if (result != S_OK) {
    plugin_->Release();
    zl::Library().Release(library_);
    throw HostError("the plug-in refused the driver's helper interface: " + ResultName(result));
  }
}

PluginSession::~PluginSession() {
  if (plugin_ != nullptr) plugin_->Release();
  // Asked after the object is released, since a live object normally keeps a COM library from
  // agreeing to unload. On an answer other than S_OK the library stays loaded, because its code
  // may still be in use.
  if (canUnloadNow_() == S_OK) zl::Library().Release(library_);
}

}  // namespace zl::host
