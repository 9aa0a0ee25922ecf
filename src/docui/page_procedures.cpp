#include "docui/page_procedures.h"

namespace zl {

// The pages keep their document context until their own behaviour is built.
INT_PTR ZL_STDCALL JobOptionsPageProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }
INT_PTR ZL_STDCALL ColourPageProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }
INT_PTR ZL_STDCALL OverlayPageProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }
INT_PTR ZL_STDCALL SupportPageProcedure(HWND, UINT, WPARAM, LPARAM) { return 0; }

HICON LoadPageIcon(HMODULE, WORD) { return nullptr; }

}  // namespace zl
