// The plug-in as the driver holds it: the library loaded, the class factory asked for the
// plug-in object, the driver's helper interface published to it.
#pragma once

#include <string>

#include "driver_services.h"
#include "interface/oemui.h"

namespace zl::host {

// The driver's helper interface as the host offers it to the plug-in. Its calls name the
// driver's services through their first argument, the poemuiobj of the driver's call.
class DriverHelper final : public IPrintOemDriverUI {
 public:
  HRESULT ZL_STDCALL QueryInterface(const IID& riid, void** ppv) override;
  ULONG ZL_STDCALL AddRef() override;
  ULONG ZL_STDCALL Release() override;
  HRESULT ZL_STDCALL DrvGetDriverSetting(void* pci, const char* Feature, void* pOutput, DWORD cbSize, DWORD* pcbNeeded,
                                         DWORD* pdwOptionsReturned) override;
  HRESULT ZL_STDCALL DrvUpgradeRegistrySetting(HANDLE hPrinter, const char* pFeature, const char* pOption) override;
  HRESULT ZL_STDCALL DrvUpdateUISetting(void* pci, void* pOptItem, DWORD dwPreviousSelection, DWORD dwMode) override;

  LONG References() const { return references_; }

 private:
  LONG references_ = 1;
};

class PluginSession {
 public:
  // Loads the plug-in from path (the one beside the host when empty).
  explicit PluginSession(const WString& path);
  ~PluginSession();
  PluginSession(const PluginSession&) = delete;
  PluginSession& operator=(const PluginSession&) = delete;

  IPrintOemUI& Plugin() { return *plugin_; }
  DriverServices& Services() { return services_; }
  HMODULE Library() const { return library_; }
  const WString& Path() const { return path_; }
  PFN_DllCanUnloadNow CanUnloadNow() const { return canUnloadNow_; }

 private:
  WString path_;
  HMODULE library_ = nullptr;
  PFN_DllCanUnloadNow canUnloadNow_ = nullptr;
  IPrintOemUI* plugin_ = nullptr;
  DriverServices services_;
  DriverHelper helper_;
};

// Where the plug-in is looked for by default: beside the host's executable.
WString DefaultPluginPath();

// The file name of a library of this build, from its stem: "zlsupport.so" on Linux,
// "zlsupport.dll" on Windows.
std::string LibraryFileName(const std::string& stem);

// A COM result as text, e.g. "E_NOINTERFACE (0x80004002)".
std::string ResultName(HRESULT result);

}  // namespace zl::host
