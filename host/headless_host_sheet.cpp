/*
 * Implements the host's property sheet on a headless SheetWindow. The constructor creates the
 * window, and later calls find it again through its handle, so a sheet that has closed is noticed
 * rather than used through an old pointer. OK and Cancel destroy the window once the sheet agrees;
 * from then on the queries give their empty answers, such as -1, 0, null or false. Page changes
 * and button presses need a reachable window and run the message loop before returning, whether or
 * not they succeeded.
 */
#include "host_sheet.h"
#include "interface/window_styles.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/sheet_window.h"

namespace zl::host {

using namespace posix::ui;  // the toolkit's windows

// The sheet's window, made at once; it is gone once the sheet closed.
struct HostSheet::State {
  // Keeps its value after the window is destroyed, so a non-null handle does not mean an open
  // sheet; Sheet() tells.
  HWND handle = nullptr;

  SheetWindow* Sheet() const { return Headless().Windows().FindAs<SheetWindow>(handle); }
  // Does nothing once the window is gone, so the destructor may call it after OK or Cancel has
  // closed the sheet.
  void Close() {
    if (Sheet() != nullptr) Headless().Windows().Destroy(handle);
  }
};

HostSheet::HostSheet() : state_(std::make_unique<State>()) {
  WindowSpec spec;
  spec.className = WString(kDialogClass);
  spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  state_->handle = Headless().Windows().Create<SheetWindow>(std::move(spec))->Handle();
}

HostSheet::~HostSheet() { state_->Close(); }

HWND HostSheet::Handle() const { return state_->handle; }

int HostSheet::AddPage(const PROPSHEETPAGEW& page) {
  SheetWindow* sheet = state_->Sheet();
  return sheet != nullptr ? sheet->AddPage(page) : -1;
}

int HostSheet::PageCount() const {
  const SheetWindow* sheet = state_->Sheet();
  return sheet != nullptr ? sheet->PageCount() : 0;
}

bool HostSheet::Open(int startPage) {
  HeadlessUi& ui = Headless();
  if (state_->Sheet() == nullptr) return false;
  ui.Windows().Show(state_->handle, SW_SHOW);
  // The sheet is looked up again because showing it may have closed it. When the start page cannot
  // be selected the answer is false, but the window stays shown.
  const bool opened = state_->Sheet() != nullptr && state_->Sheet()->Select(startPage);
  ui.PumpMessages();
  return opened;
}

bool HostSheet::SelectPage(int index) {
  HeadlessUi& ui = Headless();
  const bool selected =
      state_->Sheet() != nullptr && ui.Windows().IsReachable(state_->handle) && state_->Sheet()->Select(index);
  ui.PumpMessages();
  return selected;
}

bool HostSheet::PressOk() {
  HeadlessUi& ui = Headless();
  // Passing true to Apply marks OK, false the Apply button. When the sheet refuses, the window
  // stays open and the answer is false.
  const bool closes =
      state_->Sheet() != nullptr && ui.Windows().IsReachable(state_->handle) && state_->Sheet()->Apply(true);
  // Destroyed before the loop runs, so pending messages are handled with the sheet already gone.
  if (closes) state_->Close();
  ui.PumpMessages();
  return closes;
}

bool HostSheet::PressApply() {
  HeadlessUi& ui = Headless();
  // Unlike OK, Apply needs a pending change; with nothing changed it answers false, as a greyed
  // button would do nothing.
  const bool applied = state_->Sheet() != nullptr && ui.Windows().IsReachable(state_->handle) &&
                       state_->Sheet()->Changed() && state_->Sheet()->Apply(false);
  ui.PumpMessages();
  return applied;
}

bool HostSheet::PressCancel() {
  HeadlessUi& ui = Headless();
  const bool closes =
      state_->Sheet() != nullptr && ui.Windows().IsReachable(state_->handle) && state_->Sheet()->Cancel();
  if (closes) state_->Close();
  ui.PumpMessages();
  return closes;
}

bool HostSheet::IsOpen() const { return state_->Sheet() != nullptr; }

int HostSheet::CurrentPage() const {
  const SheetWindow* sheet = state_->Sheet();
  return sheet != nullptr ? sheet->Current() : -1;
}

HWND HostSheet::PageWindow(int index) const {
  const SheetWindow* sheet = state_->Sheet();
  return sheet != nullptr ? sheet->PageWindow(index) : nullptr;
}

WString HostSheet::PageTitle(int index) const {
  const SheetWindow* sheet = state_->Sheet();
  // The range is checked here, so with two pages the indexes -1 and 2 give an empty title.
  return sheet != nullptr && index >= 0 && index < sheet->PageCount() ? sheet->PageTitle(index) : WString();
}

HICON HostSheet::PageIcon(int index) const {
  const SheetWindow* sheet = state_->Sheet();
  return sheet != nullptr && index >= 0 && index < sheet->PageCount() ? sheet->PageIcon(index) : nullptr;
}

bool HostSheet::Changed() const {
  const SheetWindow* sheet = state_->Sheet();
  return sheet != nullptr && sheet->Changed();
}

}  // namespace zl::host
