// The system's property sheet, modeless, so that the host goes on playing the scenario while
// it is open: each page the plug-in adds becomes a system page at once, as in the driver's
// sheet, and the user's buttons are pressed through the sheet's own messages.
#include <vector>

#include "host_sheet.h"
#include "win32/win32_handles.h"
#include "windows_message_pump.h"

#include <commctrl.h>
#include <prsht.h>

namespace zl::host {
namespace {

using win32::As;

// The sheet's Apply button.
constexpr int kApplyButton = 0x3021;

}  // namespace

struct HostSheet::State {
  std::vector<HPROPSHEETPAGE> pages;
  std::vector<HICON> icons;  // per page, the icon its record names
  ::HWND window = nullptr;
  bool opened = false;

  // A modeless sheet that has closed (OK or Cancel) has no current page; the window is then
  // left for its owner to destroy.
  bool Closed() const { return window == nullptr || SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0) == 0; }

  void Destroy() {
    if (window != nullptr) DestroyWindow(window);
    window = nullptr;
    Pump();
  }
};

HostSheet::HostSheet() : state_(std::make_unique<State>()) {}

HostSheet::~HostSheet() {
  // Pages never handed to a sheet are the host's to destroy; the sheet destroys its own.
  if (!state_->opened)
    for (const HPROPSHEETPAGE page : state_->pages) DestroyPropertySheetPage(page);
  state_->Destroy();
}

HWND HostSheet::Handle() const { return As<HWND>(state_->window); }

int HostSheet::AddPage(const PROPSHEETPAGEW& record) {
  if (state_->opened) return -1;
  const HPROPSHEETPAGE page = CreatePropertySheetPageW(reinterpret_cast<const ::PROPSHEETPAGEW*>(&record));
  if (page == nullptr) return -1;
  state_->pages.push_back(page);
  HICON icon = nullptr;
  if ((record.dwFlags & PSP_USEHICON) != 0)
    icon = record.hIcon;
  else if ((record.dwFlags & PSP_USEICONID) != 0)
    icon = As<HICON>(LoadIconW(As<::HINSTANCE>(record.hInstance), reinterpret_cast<const wchar_t*>(record.pszIcon)));
  state_->icons.push_back(icon);
  return static_cast<int>(state_->pages.size()) - 1;
}

int HostSheet::PageCount() const { return static_cast<int>(state_->pages.size()); }

bool HostSheet::Open(int startPage) {
  if (state_->opened || state_->pages.empty()) return false;
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_MODELESS | PSH_NOCONTEXTHELP;
  header.pszCaption = L"Document Properties";
  header.nPages = static_cast<::UINT>(state_->pages.size());
  header.nStartPage = static_cast<::UINT>(startPage);
  header.phpage = state_->pages.data();
  state_->window = reinterpret_cast<::HWND>(PropertySheetW(&header));
  state_->opened = true;
  Pump();
  return state_->window != nullptr;
}

bool HostSheet::SelectPage(int index) {
  if (!IsOpen()) return false;
  const bool selected = SendMessageW(state_->window, PSM_SETCURSEL, static_cast<WPARAM>(index), 0) != FALSE;
  Pump();
  return selected && CurrentPage() == index;
}

bool HostSheet::PressOk() {
  if (!IsOpen()) return false;
  SendMessageW(state_->window, PSM_PRESSBUTTON, PSBTN_OK, 0);
  Pump();
  if (!state_->Closed()) return false;
  state_->Destroy();
  return true;
}

bool HostSheet::PressApply() {
  if (!IsOpen()) return false;
  const ::HWND apply = GetDlgItem(state_->window, kApplyButton);
  if (apply == nullptr || !IsWindowEnabled(apply)) return false;
  const bool applied = SendMessageW(state_->window, PSM_APPLY, 0, 0) != FALSE;
  Pump();
  return applied;
}

bool HostSheet::PressCancel() {
  if (!IsOpen()) return false;
  SendMessageW(state_->window, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  Pump();
  const bool closed = state_->Closed();
  state_->Destroy();
  return closed;
}

bool HostSheet::IsOpen() const { return !state_->Closed(); }

int HostSheet::CurrentPage() const {
  if (!IsOpen()) return -1;
  const LRESULT page = SendMessageW(state_->window, PSM_GETCURRENTPAGEHWND, 0, 0);
  return static_cast<int>(SendMessageW(state_->window, PSM_HWNDTOINDEX, static_cast<WPARAM>(page), 0));
}

HWND HostSheet::PageWindow(int index) const {
  if (!IsOpen()) return nullptr;
  return As<HWND>(
      reinterpret_cast<::HWND>(SendMessageW(state_->window, PSM_INDEXTOHWND, static_cast<WPARAM>(index), 0)));
}

HICON HostSheet::PageIcon(int index) const {
  return index >= 0 && index < PageCount() ? state_->icons[static_cast<std::size_t>(index)] : nullptr;
}

// The sheet enables Apply when a page tells it it changed, and disables it once applied.
bool HostSheet::Changed() const {
  return IsOpen() && IsWindowEnabled(GetDlgItem(state_->window, kApplyButton)) != FALSE;
}

WString HostSheet::PageTitle(int index) const {
  if (state_->window == nullptr) return {};
  const auto tabs = reinterpret_cast<::HWND>(SendMessageW(state_->window, PSM_GETTABCONTROL, 0, 0));
  wchar_t text[256] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 256;
  if (tabs == nullptr || !SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
    return {};
  return WString(reinterpret_cast<const WCHAR*>(text));
}

}  // namespace zl::host
