#include "posix/ui/sheet_window.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "posix/ui/headless_ui.h"
#include "posix/ui/window_geometry.h"

namespace zl::posix::ui {
namespace {

// Page flags beside those of interface/compstui.h.
constexpr DWORD PSP_USEICONID = 0x00000004;
constexpr DWORD PSP_USETITLE = 0x00000008;
constexpr DWORD PSP_USEREFPARENT = 0x00000040;
constexpr DWORD PSP_USECALLBACK = 0x00000080;
constexpr DWORD PSP_PREMATURE = 0x00000400;
constexpr DWORD kUnsupportedFlags = PSP_DLGINDIRECT | PSP_USEREFPARENT | PSP_USECALLBACK | PSP_PREMATURE;

// The first record layout, without the header titles.
constexpr std::size_t kSmallestRecord = offsetof(PROPSHEETPAGEW, pcRefParent) + sizeof(UINT*);

// Where pages sit in the sheet's client area (below the tabs), and the room around them
// and for the buttons below.
constexpr int kPageLeft = 11;
constexpr int kPageTop = 31;
constexpr int kMargin = 11;
constexpr int kButtonRow = 34;

// The id is the pointer's own value, so a caller has to be sure of IsIntResource first.
UINT ResourceId(const void* name) { return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)); }

}  // namespace

// Refuses a record before anything is stored, so a refused page uses up no index. The title comes
// from the record's string, from a string resource or, without PSP_USETITLE, from the template's
// caption; a template that is not found leaves the title empty but does not refuse the page.
int SheetWindow::AddPage(const PROPSHEETPAGEW& record) {
  if (record.dwSize < kSmallestRecord || (record.dwFlags & kUnsupportedFlags) != 0 ||
      !IsIntResource(record.pszTemplate))
    return -1;
  auto page = std::make_unique<Page>();
  // Copies no more than the caller's record holds: a shorter layout leaves the later fields at the
  // zeros Page starts with, and a longer one is cut to the size known here.
  std::memcpy(&page->record, &record, std::min<std::size_t>(record.dwSize, sizeof(PROPSHEETPAGEW)));
  HeadlessUi& ui = Headless();
  if ((record.dwFlags & PSP_USETITLE) != 0 && !IsIntResource(record.pszTitle)) {
    page->title = record.pszTitle;
  } else if ((record.dwFlags & PSP_USETITLE) != 0) {
    WCHAR title[256] = {};
    ui.LoadText(record.hInstance, ResourceId(record.pszTitle), title, 256);
    page->title = title;
  } else {
    std::string error;
    const ModuleResources* resources = ModuleResources::Of(record.hInstance, &error);
    const DialogTemplate* dialog = resources != nullptr ? resources->Dialog(ResourceId(record.pszTemplate)) : nullptr;
    if (dialog != nullptr) page->title = dialog->caption;
  }
  if ((record.dwFlags & PSP_USEHICON) != 0) page->icon = record.hIcon;
  if ((record.dwFlags & PSP_USEICONID) != 0 && IsIntResource(record.pszIcon))
    page->icon = ui.LoadIconResource(record.hInstance, ResourceId(record.pszIcon));
  pages_.push_back(std::move(page));
  return PageCount() - 1;
}

// Answers null for an index out of range, a page not made yet and a page whose window the manager
// no longer knows. Make therefore builds a destroyed page anew on its next visit.
HWND SheetWindow::PageWindow(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  const HWND window = pages_[static_cast<std::size_t>(index)]->window;
  return Manager().Find(window) != nullptr ? window : nullptr;
}

bool SheetWindow::Changed() const {
  return std::any_of(pages_.begin(), pages_.end(), [](const auto& page) { return page->changed; });
}

// The null test matters: pages not made yet also have a null window, so a null handle would
// otherwise match the first of them.
int SheetWindow::IndexOf(HWND window) const {
  for (int i = 0; i < PageCount(); ++i)
    if (window != nullptr && PageWindow(i) == window) return i;
  return -1;
}

HWND SheetWindow::Make(int index) {
  if (const HWND existing = PageWindow(index)) return existing;
  Page& page = *pages_[static_cast<std::size_t>(index)];
  const HWND window =
      Headless().CreateModelessDialog(page.record.hInstance, ResourceId(page.record.pszTemplate), Handle(),
                                      page.record.pfnDlgProc, reinterpret_cast<LPARAM>(&page.record));
  Window* made = Manager().Find(window);
  if (made == nullptr) return nullptr;
  made->SetRect(made->Rect().Offset(kPageLeft, kPageTop));
  page.window = window;
  // The sheet grows to hold its largest page and the buttons below.
  const Insets insets = NonClientInsets(*this);
  const int width = std::max(Rect().Width(), made->Rect().right + kMargin + insets.left + insets.right);
  const int height = std::max(Rect().Height(), made->Rect().bottom + kButtonRow + insets.top + insets.bottom);
  SetRect({Rect().left, Rect().top, Rect().left + width, Rect().top + height});
  return window;
}

// The notice lives on the stack, so a page may use it only while it handles the message.
LRESULT SheetWindow::Notify(HWND page, UINT code, LPARAM lParam) {
  PSHNOTIFY notice{};
  notice.hdr.hwndFrom = Handle();
  notice.hdr.code = code;
  notice.lParam = lParam;
  return Manager().Dispatch(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

// Shows the new page before hiding the others, so a switch has no step in between with every page
// hidden.
void SheetWindow::ShowOnly(int index) {
  if (const HWND shown = PageWindow(index)) Manager().Show(shown, SW_SHOW);
  for (int i = 0; i < PageCount(); ++i)
    if (const HWND other = PageWindow(i); other != nullptr && i != index) Manager().Show(other, SW_HIDE);
  current_ = index;
}

bool SheetWindow::Select(int index) {
  if (index < 0 || index >= PageCount()) return false;
  WindowManager::Scope scope(Manager());
  if (const HWND leaving = PageWindow(current_); leaving != nullptr && Notify(leaving, PSN_KILLACTIVE) != 0)
    return false;
  const HWND page = Make(index);
  if (page == nullptr) return false;
  Notify(page, PSN_SETACTIVE);
  if (PageWindow(index) == nullptr) return false;
  ShowOnly(index);
  return true;
}

// Stops at the first page that refuses. The changed flags are cleared only after the loop has run
// through, so a refusal leaves them all as they were.
bool SheetWindow::Apply(bool closing) {
  WindowManager::Scope scope(Manager());
  if (const HWND current = PageWindow(current_); current != nullptr && Notify(current, PSN_KILLACTIVE) != 0)
    return false;
  for (int i = 0; i < PageCount(); ++i) {
    const HWND page = PageWindow(i);
    if (page == nullptr) continue;
    const LRESULT answer = Notify(page, PSN_APPLY, closing ? TRUE : FALSE);
    // Only PSNRET_INVALID brings the refusing page forward; PSNRET_INVALID_NOCHANGEPAGE stops the
    // loop too but leaves the visible page alone.
    if (answer == PSNRET_INVALID) ShowOnly(i);
    if (answer == PSNRET_INVALID || answer == PSNRET_INVALID_NOCHANGEPAGE) return false;
  }
  for (auto& page : pages_) page->changed = false;
  if (const HWND current = PageWindow(current_); current != nullptr && !closing) Notify(current, PSN_SETACTIVE);
  return true;
}

// Only asks and informs the pages: true means that the sheet may close, and closing it is left to
// the caller.
bool SheetWindow::Cancel() {
  WindowManager::Scope scope(Manager());
  if (const HWND current = PageWindow(current_); current != nullptr && Notify(current, PSN_QUERYCANCEL) != 0)
    return false;
  for (int i = 0; i < PageCount(); ++i)
    if (const HWND page = PageWindow(i)) Notify(page, PSN_RESET, FALSE);
  return true;
}

LRESULT SheetWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case PSM_SETCURSEL: return Select(static_cast<int>(wParam)) ? TRUE : FALSE;
    case PSM_CHANGED:
    case PSM_UNCHANGED:
      if (const int index = IndexOf(reinterpret_cast<HWND>(wParam)); index >= 0)
        pages_[static_cast<std::size_t>(index)]->changed = message == PSM_CHANGED;
      return 0;
    case PSM_GETCURRENTPAGEHWND: return reinterpret_cast<LRESULT>(PageWindow(current_));
    case PSM_HWNDTOINDEX: return IndexOf(reinterpret_cast<HWND>(wParam));
    case PSM_INDEXTOHWND: return reinterpret_cast<LRESULT>(PageWindow(static_cast<int>(wParam)));
    default: return Window::Receive(message, wParam, lParam);
  }
}

}  // namespace zl::posix::ui
