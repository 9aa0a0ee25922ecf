// The support page (800 of the support library): its artwork and the button that opens
// the printer model's support address.
#include <string_view>

#include "core/boundary.h"
#include "core/driver_files.h"
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "docui/document_context.h"
#include "docui/support_page.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "resources/support/support_ids.h"

namespace zl {
namespace {

// Counted in WCHARs with the terminator. Text of 261 or more is taken as cut short, so the longest
// address that can be opened has 260 characters.
constexpr DWORD kAddressUnits = 262;

DocumentContext* ContextOf(HWND page) {
  return reinterpret_cast<DocumentContext*>(Dialogs().WindowData(page, DWLP_USER));
}

// The artwork comes from the support library of the page's own sheet.
HMODULE SupportLibraryOf(HWND page) {
  const DocumentContext* context = ContextOf(page);
  return context != nullptr ? context->supportLibrary : nullptr;
}

void DrawPicture(HWND page) {
  DrawPreviewBitmap(page, SupportLibraryOf(page), IDB_SUPPORT_PICTURE, IDC_SUPPORT_PICTURE);
}

bool StartsWithIgnoringCase(WStringView text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    WCHAR c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<WCHAR>(c - u'A' + u'a');
    if (c != static_cast<WCHAR>(prefix[i])) return false;
  }
  return true;
}

// Only a whole web address goes to the shell: an address cut by its buffer, or anything
// else the shell would run or open, does not.
bool IsWebAddress(WStringView address) {
  for (std::string_view scheme : {"http://", "https://"})
    if (StartsWithIgnoringCase(address, scheme) && address.size() > scheme.size()) return true;
  return false;
}

// The address is read at every press, so a changed capability file counts at once.
void OpenSupportAddress(HWND page) {
  const DocumentContext* context = ContextOf(page);
  WCHAR address[kAddressUnits] = {};
  // Without a context or sheet parameters the buffer stays empty, which fails the check below and
  // ends in the beep.
  if (context != nullptr && context->sheetParameters != nullptr)
    ReadModelString(context->sheetParameters->hPrinter, u"AskZelURL", address, kAddressUnits);
  const WStringView text(address);
  // Text that fills the buffer may have lost its end, and a shortened address could lead somewhere
  // else, so it is refused even when its scheme is right.
  if (text.size() + 1 >= kAddressUnits || !IsWebAddress(text)) {
    Notices().SoundBeep(MB_OK);
    return;
  }
  Notices().OpenWithShell(page, nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

INT_PTR ZL_STDCALL SupportPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    switch (message) {
      case WM_INITDIALOG: {
        const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        if (description != nullptr) Dialogs().SetWindowData(page, DWLP_USER, description->lParam);
        const DocumentContext* context = ContextOf(page);
        if (context != nullptr && WithoutPermission(*context))
          EnableControlRange(page, IDC_SUPPORT_OPEN, IDC_SUPPORT_OPEN, FALSE);
        DrawPicture(page);
        SetPageActivityFlag(kPluginPageInitialised);
        return FALSE;
      }
      case WM_ACTIVATE: DrawPicture(page); return FALSE;
      case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr && header->code == PSN_SETACTIVE) DrawPicture(page);
        return FALSE;
      }
      case WM_DRAWITEM:
        if (wParam == IDC_SUPPORT_PICTURE) DrawPicture(page);
        if (wParam == IDC_SUPPORT_LOGO) DrawPageLogo(page, SupportLibraryOf(page), IDC_SUPPORT_LOGO, IDB_SUPPORT_LOGO);
        return FALSE;
      case WM_COMMAND:
        if (LowWord(wParam) != IDC_SUPPORT_OPEN) return FALSE;
        OpenSupportAddress(page);
        return TRUE;
      case WM_HELP:
      case WM_CONTEXTMENU: AnswerContextHelp(HelpFileOf(ContextOf(page)), message, wParam, lParam); return FALSE;
      default: return FALSE;
    }
  });
}

}  // namespace zl
