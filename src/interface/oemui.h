// The PostScript driver's user-interface plug-in interface: the records that pass between
// the driver (the host) and the plug-in, and the interfaces IPrintOemUI and
// IPrintOemDriverUI, declared from their published documentation with the same member
// names, order and types.
#pragma once

#include "interface/com.h"

namespace zl {

struct DEVMODEW;  // the driver's public DEVMODE; the plug-in only passes it along
// The full records are in compstui.h, which itself includes this header. Only pointers to them are
// used here, so a declaration is enough and the two headers need not include each other.
struct OPTITEM;
struct CPSUICBPARAM;
// Declared early because OEMCUIPCALLBACK takes a pointer to this record, while the record in turn
// holds such a callback.
struct OEMCUIPPARAM;

// {ABCE80D7-9F46-11D1-882A-00C04FB961EC}
inline constexpr CLSID CLSID_OEMUI = {0xABCE80D7, 0x9F46, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// {C6A7A9D0-774C-11D1-947F-00A0C90640B8}
inline constexpr IID IID_IPrintOemUI = {0xC6A7A9D0, 0x774C, 0x11D1, {0x94, 0x7F, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
// {92B05D50-78BC-11D1-9480-00A0C90640B8}
inline constexpr IID IID_IPrintOemDriverUI = {
    0x92B05D50, 0x78BC, 0x11D1, {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};

// GetInfo modes.
inline constexpr DWORD OEMGI_GETSIGNATURE = 1;
inline constexpr DWORD OEMGI_GETINTERFACEVERSION = 2;
inline constexpr DWORD OEMGI_GETVERSION = 3;
inline constexpr DWORD OEMGI_GETPUBLISHERINFO = 4;

// DevMode modes.
inline constexpr DWORD OEMDM_SIZE = 1;
inline constexpr DWORD OEMDM_DEFAULT = 2;
inline constexpr DWORD OEMDM_CONVERT = 3;
inline constexpr DWORD OEMDM_MERGE = 4;

// CommonUIProp modes.
inline constexpr DWORD OEMCUIP_DOCPROP = 1;
inline constexpr DWORD OEMCUIP_PRNPROP = 2;

// QueryColorProfile.
inline constexpr ULONG QCP_DEVICEPROFILE = 0;
inline constexpr ULONG QCP_SOURCEPROFILE = 1;
// These two are flags handed back through pflProfileData, while the two values above are choices
// passed in ulQueryMode. Both sets contain the value 1, so they must not be mixed.
inline constexpr FLONG QCP_PROFILEMEMORY = 1;
inline constexpr FLONG QCP_PROFILEDISK = 2;

// PrinterEvent events.
inline constexpr INT PRINTER_EVENT_ADD_CONNECTION = 1;
inline constexpr INT PRINTER_EVENT_DELETE_CONNECTION = 2;
inline constexpr INT PRINTER_EVENT_INITIALIZE = 3;
inline constexpr INT PRINTER_EVENT_DELETE = 4;

// Stands at the very start of the private DEVMODE data. Its three DWORDs take 12 bytes, which is
// why the plug-in's first own field in PrivateDevmode lies at offset 12.
struct OEM_DMEXTRAHEADER {
  // Counts the whole private record, this header included, not the header alone.
  DWORD dwSize;
  DWORD dwSignature;
  DWORD dwVersion;
};

// One record serves all the OEMDM modes, and the mode decides which pointers matter. The In
// members are sources and the Out members are destinations.
struct OEMDMPARAM {
  DWORD cbSize;
  void* pdriverobj;
  HANDLE hPrinter;
  HANDLE hModule;
  DEVMODEW* pPublicDMIn;
  DEVMODEW* pPublicDMOut;
  void* pOEMDMIn;
  void* pOEMDMOut;
  // For OEMDM_SIZE this carries the plug-in's answer, the bytes its private record needs; in the
  // other modes it tells how much room there is at pOEMDMOut. PrivateDevmode is fixed at 2572
  // bytes.
  DWORD cbBufSize;
};

using PFN_DrvGetDriverSetting = BOOL(ZL_STDCALL*)(void* pdriverobj, const char* Feature, void* pOutput, DWORD cbSize,
                                                  DWORD* pcbNeeded, DWORD* pdwOptionsReturned);
using PFN_DrvUpdateUISetting = BOOL(ZL_STDCALL*)(void* pdriverobj, void* pOptItem, DWORD dwPreviousSelection,
                                                 DWORD dwMode);

// A plain function table in the driver, reached through OEMUIOBJ. The order of its members is
// binary layout, so swapping them would call the wrong function.
struct OEMUIPROCS {
  PFN_DrvGetDriverSetting DrvGetDriverSetting;
  PFN_DrvUpdateUISetting DrvUpdateUISetting;
};

struct OEMUIOBJ {
  DWORD cbSize;
  OEMUIPROCS* pOemUIProcs;
};

using OEMCUIPCALLBACK = LONG(ZL_STDCALL*)(CPSUICBPARAM* pCallbackParam, OEMCUIPPARAM* pOemCUIPParam);

// Passed to CommonUIProp and again to the callback. It holds two separate item arrays, the
// driver's and the plug-in's, each with its own count. An index into one means nothing in the
// other.
struct OEMCUIPPARAM {
  DWORD cbSize;
  OEMUIOBJ* poemuiobj;
  HANDLE hPrinter;
  WCHAR* pPrinterName;
  HANDLE hModule;
  HANDLE hOEMHeap;
  DEVMODEW* pPublicDM;
  void* pOEMDM;
  DWORD dwFlags;
  OPTITEM* pDrvOptItems;
  DWORD cDrvOptItems;
  // Null on the first CommonUIProp call, in which the plug-in only reports its number of items in
  // cOEMOptItems. The driver then allocates the array and calls again to have it filled.
  OPTITEM* pOEMOptItems;
  DWORD cOEMOptItems;
  void* pOEMUserData;
  OEMCUIPCALLBACK OEMCUIPCallback;
};

// The counterpart of OEMCUIPPARAM for the property-sheet methods. It arrives through lParamInit of
// PROPSHEETUI_INFO and not as an argument. The members are ordered differently, so neither record
// can be cast to the other.
struct OEMUIPSPARAM {
  DWORD cbSize;
  OEMUIOBJ* poemuiobj;
  HANDLE hPrinter;
  WCHAR* pPrinterName;
  HANDLE hModule;
  HANDLE hOEMHeap;
  DEVMODEW* pPublicDM;
  void* pOEMDM;
  void* pOEMUserData;
  DWORD dwFlags;
  void* pOemEntry;
};

using PFNCOMPROPSHEET = LONG_PTR(ZL_STDCALL*)(HANDLE hComPropSheet, UINT Function, LPARAM lParam1, LPARAM lParam2);

// The sheet methods are called repeatedly with this record, once for each reason, and Reason says
// which step is due. Pages are added by calling pfnComPropSheet with hComPropSheet as its first
// argument.
struct PROPSHEETUI_INFO {
  WORD cbSize;
  WORD Version;
  WORD Flags;
  WORD Reason;
  HANDLE hComPropSheet;
  PFNCOMPROPSHEET pfnComPropSheet;
  LPARAM lParamInit;
  // Kept by the host between calls for the same sheet, so state made at PROPSHEETUI_REASON_INIT
  // can be found again and freed at PROPSHEETUI_REASON_DESTROY.
  ULONG_PTR UserData;
  ULONG_PTR Result;
};

struct IPrintOemDriverUI : IUnknown {
  virtual HRESULT ZL_STDCALL DrvGetDriverSetting(void* pci, const char* Feature, void* pOutput, DWORD cbSize,
                                                 DWORD* pcbNeeded, DWORD* pdwOptionsReturned) = 0;
  virtual HRESULT ZL_STDCALL DrvUpgradeRegistrySetting(HANDLE hPrinter, const char* pFeature, const char* pOption) = 0;
  virtual HRESULT ZL_STDCALL DrvUpdateUISetting(void* pci, void* pOptItem, DWORD dwPreviousSelection, DWORD dwMode) = 0;
};

struct IPrintOemUI : IUnknown {
  virtual HRESULT ZL_STDCALL GetInfo(DWORD dwMode, void* pBuffer, DWORD cbSize, DWORD* pcbNeeded) = 0;
  virtual HRESULT ZL_STDCALL DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) = 0;
  virtual HRESULT ZL_STDCALL PublishDriverInterface(IUnknown* pIUnknown) = 0;
  virtual HRESULT ZL_STDCALL CommonUIProp(DWORD dwMode, OEMCUIPPARAM* pOemCUIPParam) = 0;
  virtual HRESULT ZL_STDCALL DocumentPropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) = 0;
  virtual HRESULT ZL_STDCALL DevicePropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) = 0;
  virtual HRESULT ZL_STDCALL DevQueryPrintEx(OEMUIOBJ* poemuiobj, void* pDQPInfo, DEVMODEW* pPublicDM,
                                             void* pOEMDM) = 0;
  virtual HRESULT ZL_STDCALL DeviceCapabilities(OEMUIOBJ* poemuiobj, HANDLE hPrinter, WCHAR* pDeviceName,
                                                WORD wCapability, void* pOutput, DEVMODEW* pPublicDM, void* pOEMDM,
                                                DWORD dwOld, DWORD* dwResult) = 0;
  virtual HRESULT ZL_STDCALL UpgradePrinter(DWORD dwLevel, BYTE* pDriverUpgradeInfo) = 0;
  virtual HRESULT ZL_STDCALL PrinterEvent(WCHAR* pPrinterName, INT iDriverEvent, DWORD dwFlags, LPARAM lParam) = 0;
  virtual HRESULT ZL_STDCALL DriverEvent(DWORD dwDriverEvent, DWORD dwLevel, BYTE* pDriverInfo, LPARAM lParam) = 0;
  virtual HRESULT ZL_STDCALL QueryColorProfile(HANDLE hPrinter, OEMUIOBJ* poemuiobj, DEVMODEW* pPublicDM, void* pOEMDM,
                                               ULONG ulQueryMode, void* pvProfileData, ULONG* pcbProfileData,
                                               FLONG* pflProfileData) = 0;
  virtual HRESULT ZL_STDCALL FontInstallerDlgProc(HWND hWnd, UINT usMsg, WPARAM wParam, LPARAM lParam) = 0;
  virtual HRESULT ZL_STDCALL UpdateExternalFonts(HANDLE hPrinter, HANDLE hHeap, WCHAR* pwstrCartridges) = 0;
};

// The two functions the plug-in exports by name.
using PFN_DllGetClassObject = HRESULT(ZL_STDCALL*)(const CLSID& rclsid, const IID& riid, void** ppv);
using PFN_DllCanUnloadNow = HRESULT(ZL_STDCALL*)();

}  // namespace zl
