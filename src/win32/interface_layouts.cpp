// The host interface records as the driver and the property-sheet code lay them out: sizes
// and the offsets that move with the pointer size, computed from the published member
// types for 32-bit (4-byte pointers) and 64-bit (8-byte pointers) Windows. A member of the
// wrong type or in the wrong place stops the Windows build here, before the DLL reads the
// host's records wrongly.
#include <cstddef>

#include "interface/compstui.h"
#include "interface/oemui.h"

namespace zl {
namespace {

constexpr bool k64Bit = sizeof(void*) == 8;
static_assert(sizeof(void*) == 4 || k64Bit);

// The size or offset on 32-bit Windows, then on 64-bit Windows.
constexpr std::size_t Published(std::size_t x86, std::size_t x64) { return k64Bit ? x64 : x86; }

// Option items.
static_assert(sizeof(OPTPARAM) == Published(24, 48));
static_assert(offsetof(OPTPARAM, pData) == Published(4, 8));
static_assert(sizeof(OPTTYPE) == Published(32, 48));
static_assert(offsetof(OPTTYPE, pOptParam) == Published(8, 8));
static_assert(offsetof(OPTTYPE, Style) == Published(12, 16));
static_assert(sizeof(OIEXT) == Published(28, 56));
static_assert(offsetof(OIEXT, pHelpFile) == Published(8, 16));
static_assert(sizeof(OPTITEM) == Published(52, 88));
static_assert(offsetof(OPTITEM, UserData) == Published(8, 8));
static_assert(offsetof(OPTITEM, Sel) == Published(16, 24));
static_assert(offsetof(OPTITEM, pOptType) == Published(24, 40));
static_assert(offsetof(OPTITEM, HelpIndex) == Published(28, 48));
static_assert(offsetof(OPTITEM, DMPubID) == Published(32, 52));
static_assert(offsetof(OPTITEM, pOIExt) == Published(36, 56));
static_assert(sizeof(USERDATA) == Published(44, 56));
static_assert(offsetof(USERDATA, pKeyWordName) == Published(8, 16));

// The plug-in's parameter blocks.
static_assert(sizeof(OEM_DMEXTRAHEADER) == 12);
static_assert(sizeof(OEMDMPARAM) == Published(36, 72));
static_assert(offsetof(OEMDMPARAM, pOEMDMOut) == Published(28, 56));
static_assert(offsetof(OEMDMPARAM, cbBufSize) == Published(32, 64));
static_assert(sizeof(OEMUIPROCS) == Published(8, 16));
static_assert(sizeof(OEMUIOBJ) == Published(8, 16));
static_assert(sizeof(OEMCUIPPARAM) == Published(60, 120));
static_assert(offsetof(OEMCUIPPARAM, dwFlags) == Published(32, 64));
static_assert(offsetof(OEMCUIPPARAM, cDrvOptItems) == Published(40, 80));
static_assert(offsetof(OEMCUIPPARAM, cOEMOptItems) == Published(48, 96));
static_assert(offsetof(OEMCUIPPARAM, OEMCUIPCallback) == Published(56, 112));
static_assert(sizeof(OEMUIPSPARAM) == Published(44, 88));
static_assert(offsetof(OEMUIPSPARAM, dwFlags) == Published(36, 72));
static_assert(offsetof(OEMUIPSPARAM, pOemEntry) == Published(40, 80));

// The sheet and its pages.
static_assert(sizeof(PROPSHEETUI_INFO) == Published(28, 48));
static_assert(offsetof(PROPSHEETUI_INFO, lParamInit) == Published(16, 24));
static_assert(offsetof(PROPSHEETUI_INFO, Result) == Published(24, 40));
static_assert(sizeof(PROPSHEETUI_INFO_HEADER) == Published(20, 40));
static_assert(sizeof(CPSUICBPARAM) == Published(32, 64));
static_assert(offsetof(CPSUICBPARAM, cOptItem) == Published(12, 24));
static_assert(offsetof(CPSUICBPARAM, OldSel) == Published(20, 40));
static_assert(sizeof(SETRESULT_INFO) == Published(12, 24));
static_assert(offsetof(SETRESULT_INFO, Result) == Published(8, 16));
static_assert(sizeof(PROPSHEETPAGEW) == Published(48, 88));
static_assert(offsetof(PROPSHEETPAGEW, pfnDlgProc) == Published(24, 40));
static_assert(offsetof(PROPSHEETPAGEW, pszHeaderTitle) == Published(40, 72));

}  // namespace
}  // namespace zl
