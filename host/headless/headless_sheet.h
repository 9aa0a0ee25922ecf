// A property sheet of the headless toolkit, for the driver host stand-in and tests: pages
// from PROPSHEETPAGEW records, and what the user does with the sheet (switch pages, OK,
// Apply, Cancel). The pages' procedures see the notifications of a real sheet, and their
// PSM_* messages reach it (sheet_window.h).
#pragma once

#include "interface/compstui.h"

namespace zl::posix::ui {
class SheetWindow;
}

namespace zl::host::headless {

class HeadlessSheet {
 public:
  explicit HeadlessSheet(WStringView caption = {});
  // Destroys what is left of the sheet, without notifying its pages.
  ~HeadlessSheet();
  HeadlessSheet(const HeadlessSheet&) = delete;
  HeadlessSheet& operator=(const HeadlessSheet&) = delete;

  HWND Handle() const { return handle_; }
  // The page's index, or -1 for a record the sheet cannot show (see SheetWindow::AddPage).
  int AddPage(const PROPSHEETPAGEW& page);
  int PageCount() const;
  // Shows the sheet on a page, which is made and activated.
  bool Open(int startPage = 0);
  // The user clicks a page's tab; false when the current page refuses to be left.
  bool SelectPage(int index);
  // OK (true when the sheet closed), Apply (true when every page accepted) and Cancel
  // (true when the sheet closed).
  bool PressOk();
  bool PressApply();
  bool PressCancel();

  bool IsOpen() const;
  int CurrentPage() const;
  // The page's dialog; null before its first visit and after the sheet closed.
  HWND PageWindow(int index) const;
  WString PageTitle(int index) const;
  HICON PageIcon(int index) const;
  // Whether a page has told the sheet it changed (PSM_CHANGED) since the last apply.
  bool Changed() const;

 private:
  posix::ui::SheetWindow* Sheet() const;
  void Close();

  HWND handle_ = nullptr;
};

}  // namespace zl::host::headless
