#include "docui/page_procedures.h"

#include "core/boundary.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

// Until a page's own behaviour is built it only keeps its document context, which the
// sheet hands over in the page description's lParam.
INT_PTR KeepContext(HWND page, UINT message, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG && lParam != 0) {
      const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
      Dialogs().SetWindowData(page, DWLP_USER, description->lParam);
    }
    return FALSE;
  });
}

}  // namespace

INT_PTR ZL_STDCALL ColourPageProcedure(HWND page, UINT message, WPARAM, LPARAM lParam) {
  return KeepContext(page, message, lParam);
}

HICON LoadPageIcon(HMODULE module, WORD iconId) {
  ResourcePort* resources = platform().resources;
  return resources == nullptr ? nullptr : resources->LoadIconResource(module, iconId);
}

}  // namespace zl
