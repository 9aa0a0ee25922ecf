// A property sheet's window: its pages, the current one, and the property-sheet messages
// (PSM_*) its pages send it. The sheet tells its pages PSN_SETACTIVE, PSN_KILLACTIVE (a
// non-zero answer keeps the page), PSN_APPLY and PSN_RESET, as the common controls' sheet
// does.
#pragma once

#include <memory>
#include <vector>

#include "interface/compstui.h"
#include "posix/ui/window.h"

namespace zl::posix::ui {

class SheetWindow final : public Window {
 public:
  using Window::Window;

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Takes a page described by a record (kept as a copy, which its WM_INITDIALOG receives)
  // and answers its index; -1 for a record the sheet cannot show: too small, a template in
  // memory, a template named by a string, callbacks or reference counts.
  int AddPage(const PROPSHEETPAGEW& page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int Current() const { return current_; }
  HWND PageWindow(int index) const;
  const WString& PageTitle(int index) const { return pages_[static_cast<std::size_t>(index)]->title; }
  HICON PageIcon(int index) const { return pages_[static_cast<std::size_t>(index)]->icon; }
  bool Changed() const;

  // Switches to a page: PSN_KILLACTIVE to the current one (which may refuse), the new
  // page made on its first visit (WM_INITDIALOG), PSN_SETACTIVE to it, then shown.
  bool Select(int index);
  // PSN_KILLACTIVE to the current page, then PSN_APPLY to every page made so far (lParam:
  // the sheet closes); a page answering PSNRET_INVALID becomes current. Apply without
  // closing tells the current page PSN_SETACTIVE again.
  bool Apply(bool closing);
  // PSN_QUERYCANCEL to the current page (non-zero keeps the sheet open), then PSN_RESET
  // to every page made so far.
  bool Cancel();

 private:
  struct Page {
    PROPSHEETPAGEW record{};
    WString title;
    HICON icon = nullptr;
    HWND window = nullptr;
    bool changed = false;
  };

  HWND Make(int index);
  LRESULT Notify(HWND page, UINT code, LPARAM lParam = 0);
  int IndexOf(HWND page) const;
  void ShowOnly(int index);

  std::vector<std::unique_ptr<Page>> pages_;  // stable records for the pages' WM_INITDIALOG
  int current_ = -1;
};

}  // namespace zl::posix::ui
