// IZlColourFile: an interface of the plug-in object, our own, for driver engineers: the
// plug-in makes a CRD/CSA data file at a path of the caller's choosing exactly as it makes
// the data file of an ICC setting. A host asks the IPrintOemUI object for it with
// QueryInterface. Like the other interfaces here it keeps its slot order and has no virtual
// destructor.
#pragma once

#include "interface/oemui.h"

namespace zl {

// {6B1D52E4-1C0A-4F0B-9C53-2E7A40D1F6A9}
inline constexpr IID IID_IZlColourFile = {0x6B1D52E4, 0x1C0A, 0x4F0B, {0x9C, 0x53, 0x2E, 0x7A, 0x40, 0xD1, 0xF6, 0xA9}};

struct IZlColourFile : IUnknown {
  // Builds the data file from two profiles (a bare name in the colour directory or a path;
  // null or empty for none) with the ICC setting's intent index and, only when that
  // succeeds, puts it in place of the file at pszPath. *piResult receives the generation's
  // result code (0 written, 1 to 9 why not); the thread's last error says more. S_OK
  // whenever *piResult was set.
  virtual HRESULT ZL_STDCALL WriteColourFile(const WCHAR* pszPath, const WCHAR* pszInputProfile,
                                             const WCHAR* pszOutputProfile, INT iIntent, INT* piResult) = 0;
};

}  // namespace zl
