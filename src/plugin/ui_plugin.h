// The plug-in object the driver talks to. It answers the small methods itself and hands
// the others to the code that does the work.
#pragma once

#include <atomic>

#include "interface/colour_file.h"
#include "interface/document_scan.h"
#include "interface/oemui.h"

namespace zl {

// It also answers IZlDocumentScan, the host's read-only view of its document builds, and
// IZlColourFile, which makes a colour data file for driver engineers.
class UiPlugin final : public IPrintOemUI, public IZlDocumentScan, public IZlColourFile {
 public:
  UiPlugin();

  HRESULT ZL_STDCALL QueryInterface(const IID& riid, void** ppv) override;
  ULONG ZL_STDCALL AddRef() override;
  ULONG ZL_STDCALL Release() override;
  HRESULT ZL_STDCALL GetInfo(DWORD dwMode, void* pBuffer, DWORD cbSize, DWORD* pcbNeeded) override;
  HRESULT ZL_STDCALL DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) override;
  HRESULT ZL_STDCALL PublishDriverInterface(IUnknown* pIUnknown) override;
  HRESULT ZL_STDCALL CommonUIProp(DWORD dwMode, OEMCUIPPARAM* pOemCUIPParam) override;
  HRESULT ZL_STDCALL DocumentPropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) override;
  HRESULT ZL_STDCALL DevicePropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) override;
  HRESULT ZL_STDCALL DevQueryPrintEx(OEMUIOBJ* poemuiobj, void* pDQPInfo, DEVMODEW* pPublicDM, void* pOEMDM) override;
  HRESULT ZL_STDCALL DeviceCapabilities(OEMUIOBJ* poemuiobj, HANDLE hPrinter, WCHAR* pDeviceName, WORD wCapability,
                                        void* pOutput, DEVMODEW* pPublicDM, void* pOEMDM, DWORD dwOld,
                                        DWORD* dwResult) override;
  HRESULT ZL_STDCALL UpgradePrinter(DWORD dwLevel, BYTE* pDriverUpgradeInfo) override;
  HRESULT ZL_STDCALL PrinterEvent(WCHAR* pPrinterName, INT iDriverEvent, DWORD dwFlags, LPARAM lParam) override;
  HRESULT ZL_STDCALL DriverEvent(DWORD dwDriverEvent, DWORD dwLevel, BYTE* pDriverInfo, LPARAM lParam) override;
  HRESULT ZL_STDCALL QueryColorProfile(HANDLE hPrinter, OEMUIOBJ* poemuiobj, DEVMODEW* pPublicDM, void* pOEMDM,
                                       ULONG ulQueryMode, void* pvProfileData, ULONG* pcbProfileData,
                                       FLONG* pflProfileData) override;
  HRESULT ZL_STDCALL FontInstallerDlgProc(HWND hWnd, UINT usMsg, WPARAM wParam, LPARAM lParam) override;
  HRESULT ZL_STDCALL UpdateExternalFonts(HANDLE hPrinter, HANDLE hHeap, WCHAR* pwstrCartridges) override;
  HRESULT ZL_STDCALL GetFeatureCount(const OEMCUIPPARAM* param, DWORD* pdwCount) override;
  HRESULT ZL_STDCALL GetFeature(const OEMCUIPPARAM* param, DWORD dwIndex, ZLSCANFEATURE* pFeature) override;
  HRESULT ZL_STDCALL WriteColourFile(const WCHAR* pszPath, const WCHAR* pszInputProfile, const WCHAR* pszOutputProfile,
                                     INT iIntent, INT* piResult) override;

  // The driver's helper interface, once published.
  IPrintOemDriverUI* DriverHelper() const { return driverHelper_; }

 private:
  std::atomic<LONG> references_{1};
  IPrintOemDriverUI* driverHelper_ = nullptr;
};

}  // namespace zl
