// The property sheet that shows the pages the plug-in adds: the headless toolkit's on Linux
// (headless_host_sheet.cpp), the system's own (PropertySheetW, modeless) on Windows. The
// pages' procedures see the notifications of a real sheet either way, and their PSM_*
// messages reach it.
#pragma once

#include <memory>

#include "interface/compstui.h"

namespace zl::host {

class HostSheet {
 public:
  HostSheet();
  // Destroys what is left of the sheet, without notifying its pages.
  ~HostSheet();
  HostSheet(const HostSheet&) = delete;
  HostSheet& operator=(const HostSheet&) = delete;

  // The sheet's window; on Windows null before it opened.
  HWND Handle() const;
  // The page's index, or -1 for a record the sheet cannot show.
  int AddPage(const PROPSHEETPAGEW& page);
  int PageCount() const;
  // Shows the sheet on a page, which is made and activated.
  bool Open(int startPage = 0);
  // The user clicks a page's tab; false when the current page refuses to be left.
  bool SelectPage(int index);
  // OK (true when the sheet closed), Apply (true when a page had changed and every page
  // accepted) and Cancel (true when the sheet closed).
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
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zl::host
