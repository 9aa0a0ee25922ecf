// IZlDocumentScan: a small read-only interface of the plug-in object, our own, that tells
// a driver host what the plug-in's document build made of the driver's items. A host asks
// the IPrintOemUI object for it with QueryInterface. Like the other interfaces here it keeps
// its slot order and has no virtual destructor.
#pragma once

#include "interface/oemui.h"

namespace zl {

// {30167E3A-67DE-416F-9077-05085BCDAB32}
inline constexpr IID IID_IZlDocumentScan = {
    0x30167E3A, 0x67DE, 0x416F, {0x90, 0x77, 0x05, 0x08, 0x5B, 0xCD, 0xAB, 0x32}};

inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// One feature the document build looks for among the driver's items.
struct ZLSCANFEATURE {
  DWORD cbSize;       // set by the caller: sizeof(ZLSCANFEATURE)
  char szName[32];    // the PPD keyword or the standard item's name, ASCII, NUL-terminated
  BOOL bFound;        // the build found the feature
  BOOL bIsItem;       // dwItem indexes the driver's items (FALSE for an offer of the model)
  DWORD dwItem;       // the index in pDrvOptItems; meaningful when bFound
  DWORD dwSelection;  // the selection the plug-in's pages want for it
};

struct IZlDocumentScan : IUnknown {
  // How many features the build of param reports. param must be the OEMCUIPPARAM of the
  // latest document CommonUIProp that succeeded (E_INVALIDARG otherwise).
  virtual HRESULT ZL_STDCALL GetFeatureCount(const OEMCUIPPARAM* param, DWORD* pdwCount) = 0;
  // The feature at index (0 to count - 1) of that build.
  virtual HRESULT ZL_STDCALL GetFeature(const OEMCUIPPARAM* param, DWORD dwIndex, ZLSCANFEATURE* pFeature) = 0;
};

}  // namespace zl
