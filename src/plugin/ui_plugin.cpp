/*
 * Answers the driver's COM calls, either on the spot or by handing them through GuardResult to the
 * functions that do the work. One reference count serves all three interfaces. An object counts
 * itself in the module state from construction to its last Release, which also gives back the
 * helper taken by PublishDriverInterface and, with the last object, the support libraries.
 */
#include "plugin/ui_plugin.h"

#include <cstring>

#include "colour/crd_file.h"
#include "core/boundary.h"
#include "core/module_state.h"
#include "core/private_devmode.h"
#include "docui/scan_report.h"
#include "platform/platform.h"
#include "plugin/property_sheets.h"
#include "prnui/device_sheets.h"
#include "prnui/printer_event.h"

namespace zl {
namespace {

// The device profile the plug-in names for every printer. The size answered is 32 bytes,
// a little more than the name's 30.
constexpr WCHAR kDeviceProfile[] = u"OEMPROFILE.icm";
constexpr ULONG kDeviceProfileAnswerSize = 32;
// QueryColorProfile checks the caller's buffer against the answer size but copies the whole array,
// so the name must never outgrow that size.
static_assert(sizeof(kDeviceProfile) <= kDeviceProfileAnswerSize);

// Leaves the reason in the last error, because E_FAIL alone would not tell a short buffer from a
// bad parameter.
HRESULT Fail(DWORD error) {
  System().SetLastError(error);
  return E_FAIL;
}

}  // namespace

// The matching decrement is in Release and not in a destructor, so an object must end through
// Release or the module would never count as unused.
UiPlugin::UiPlugin() { ++Module().liveObjects; }

HRESULT UiPlugin::QueryInterface(const IID& riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  // IUnknown is always answered from the IPrintOemUI base. COM tells whether two interfaces belong
  // to one object by comparing their IUnknown pointers, and each of the three bases has an address
  // of its own.
  if (riid == IID_IUnknown || riid == IID_IPrintOemUI) {
    *ppv = static_cast<IPrintOemUI*>(this);
    AddRef();
    return S_OK;
  }
  if (riid == IID_IZlDocumentScan) {
    *ppv = static_cast<IZlDocumentScan*>(this);
    AddRef();
    return S_OK;
  }
  if (riid == IID_IZlColourFile) {
    *ppv = static_cast<IZlColourFile*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG UiPlugin::AddRef() { return static_cast<ULONG>(++references_); }

ULONG UiPlugin::Release() {
  const LONG remaining = --references_;
  if (remaining != 0) return static_cast<ULONG>(remaining);
  // Gives back the reference that QueryInterface added in PublishDriverInterface.
  if (driverHelper_ != nullptr) driverHelper_->Release();
  // The support libraries serve the sheets of live objects only.
  if (--Module().liveObjects == 0) ReleaseSupportLibraries();
  delete this;
  return 0;
}

HRESULT UiPlugin::GetInfo(DWORD dwMode, void* pBuffer, DWORD cbSize, DWORD* pcbNeeded) {
  const bool known = dwMode == OEMGI_GETSIGNATURE || dwMode == OEMGI_GETVERSION || dwMode == OEMGI_GETPUBLISHERINFO;
  if (pcbNeeded == nullptr || !known) return Fail(ERROR_INVALID_PARAMETER);
  *pcbNeeded = sizeof(DWORD);
  // The needed size is already stored, so a caller can ask with a null buffer, read 4 from
  // pcbNeeded and call again.
  if (cbSize < sizeof(DWORD) || pBuffer == nullptr) return Fail(ERROR_INSUFFICIENT_BUFFER);
  switch (dwMode) {
    case OEMGI_GETSIGNATURE: std::memcpy(pBuffer, &kPluginSignature, sizeof(DWORD)); return S_OK;
    case OEMGI_GETVERSION: std::memcpy(pBuffer, &kPluginVersion, sizeof(DWORD)); return S_OK;
    // Only OEMGI_GETPUBLISHERINFO arrives here, as unknown modes were refused at the top. It
    // passes the same buffer check first, then the needed size goes back to 0.
    default: *pcbNeeded = 0; return Fail(ERROR_NOT_SUPPORTED);
  }
}

HRESULT UiPlugin::DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) {
  return GuardResult([&] { return HandleDevMode(dwMode, pOemDMParam); });
}

HRESULT UiPlugin::PublishDriverInterface(IUnknown* pIUnknown) {
  // The first helper stays for the life of the object; overwriting it would lose the reference
  // held on it.
  if (driverHelper_ != nullptr) return S_OK;
  void* helper = nullptr;
  if (pIUnknown == nullptr || pIUnknown->QueryInterface(IID_IPrintOemDriverUI, &helper) != S_OK || helper == nullptr) {
    driverHelper_ = nullptr;
    return E_FAIL;
  }
  // QueryInterface has already added the reference that this member now owns, so no AddRef
  // follows.
  driverHelper_ = static_cast<IPrintOemDriverUI*>(helper);
  return S_OK;
}

HRESULT UiPlugin::CommonUIProp(DWORD dwMode, OEMCUIPPARAM* pOemCUIPParam) {
  // The zl:: prefix selects the free function. Without it the name would find this method, which
  // would call itself without end. The two sheet methods below need it for the same reason.
  return GuardResult([&] { return zl::CommonUIProp(dwMode, pOemCUIPParam); });
}

HRESULT UiPlugin::DocumentPropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) {
  return GuardResult([&] { return zl::DocumentPropertySheets(pPSUIInfo, lParam); });
}

HRESULT UiPlugin::DevicePropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) {
  return GuardResult([&] { return zl::DevicePropertySheets(pPSUIInfo, lParam); });
}

HRESULT UiPlugin::PrinterEvent(WCHAR* pPrinterName, INT iDriverEvent, DWORD dwFlags, LPARAM lParam) {
  // PrinterInitEvent signals failure with a nonzero answer, so zero becomes S_OK.
  return GuardResult([&] { return PrinterInitEvent(pPrinterName, iDriverEvent, dwFlags, lParam) ? E_FAIL : S_OK; });
}

HRESULT UiPlugin::QueryColorProfile(HANDLE, OEMUIOBJ*, DEVMODEW*, void*, ULONG ulQueryMode, void* pvProfileData,
                                    ULONG* pcbProfileData, FLONG* pflProfileData) {
  if (ulQueryMode != QCP_DEVICEPROFILE) return E_FAIL;
  if (pcbProfileData == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // A null or short buffer turns the call into a size query: with 31 bytes offered, the caller
  // gets 32 back and nothing is copied.
  if (pvProfileData == nullptr || *pcbProfileData < kDeviceProfileAnswerSize) {
    *pcbProfileData = kDeviceProfileAnswerSize;
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  std::memcpy(pvProfileData, kDeviceProfile, sizeof(kDeviceProfile));
  *pcbProfileData = kDeviceProfileAnswerSize;
  // Tells the caller that the data is the name of a profile file and not the profile itself.
  if (pflProfileData != nullptr) *pflProfileData = QCP_PROFILEDISK;
  return S_OK;
}

HRESULT UiPlugin::DevQueryPrintEx(OEMUIOBJ*, void*, DEVMODEW*, void*) { return E_NOTIMPL; }

HRESULT UiPlugin::DeviceCapabilities(OEMUIOBJ*, HANDLE, WCHAR*, WORD, void*, DEVMODEW*, void*, DWORD, DWORD*) {
  return E_NOTIMPL;
}

HRESULT UiPlugin::UpgradePrinter(DWORD, BYTE*) { return E_NOTIMPL; }

HRESULT UiPlugin::DriverEvent(DWORD, DWORD, BYTE*, LPARAM) { return E_NOTIMPL; }

HRESULT UiPlugin::FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) { return E_NOTIMPL; }

HRESULT UiPlugin::UpdateExternalFonts(HANDLE, HANDLE, WCHAR*) { return E_NOTIMPL; }

HRESULT UiPlugin::GetFeatureCount(const OEMCUIPPARAM* param, DWORD* pdwCount) {
  return GuardResult([&] { return ScanFeatureCount(param, pdwCount); });
}

HRESULT UiPlugin::GetFeature(const OEMCUIPPARAM* param, DWORD dwIndex, ZLSCANFEATURE* pFeature) {
  return GuardResult([&] { return ScanFeature(param, dwIndex, pFeature); });
}

HRESULT UiPlugin::WriteColourFile(const WCHAR* pszPath, const WCHAR* pszInputProfile, const WCHAR* pszOutputProfile,
                                  INT iIntent, INT* piResult) {
  if (pszPath == nullptr || piResult == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // S_OK says only that the attempt was made; its outcome is in *piResult, so callers must look at
  // both. The two profile names are passed on without a null check.
  return GuardResult([&] {
    *piResult = WriteColourDataFile(pszPath, pszInputProfile, pszOutputProfile, iIntent);
    return S_OK;
  });
}

}  // namespace zl
