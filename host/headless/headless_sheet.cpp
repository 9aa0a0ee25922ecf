/*
 * Plays the user's actions on a toolkit property sheet that is known here by its window handle
 * alone. Each method looks the sheet up again through Sheet(), so once it is gone they answer
 * false, -1, 0, null or an empty text. The actions do their work first and then pump the message
 * queue, so posted messages are handled before the caller goes on.
 */
#include "headless/headless_sheet.h"

#include "interface/window_styles.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/sheet_window.h"

namespace zl::host::headless {

using namespace posix::ui;  // the toolkit's windows

HeadlessSheet::HeadlessSheet(WStringView caption) {
  WindowSpec spec;
  spec.className = WString(kDialogClass);
  spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  spec.text = WString(caption);
  handle_ = Headless().Windows().Create<SheetWindow>(std::move(spec))->Handle();
}

HeadlessSheet::~HeadlessSheet() { Close(); }

SheetWindow* HeadlessSheet::Sheet() const { return Headless().Windows().FindAs<SheetWindow>(handle_); }

void HeadlessSheet::Close() {
  // The lookup makes closing repeatable: after PressOk has destroyed the sheet, the destructor
  // finds nothing left to do.
  if (Sheet() != nullptr) Headless().Windows().Destroy(handle_);
}

int HeadlessSheet::AddPage(const PROPSHEETPAGEW& page) {
  SheetWindow* sheet = Sheet();
  return sheet != nullptr ? sheet->AddPage(page) : -1;
}

int HeadlessSheet::PageCount() const {
  const SheetWindow* sheet = Sheet();
  return sheet != nullptr ? sheet->PageCount() : 0;
}

bool HeadlessSheet::Open(int startPage) {
  HeadlessUi& ui = Headless();
  if (Sheet() == nullptr) return false;
  ui.Windows().Show(handle_, SW_SHOW);
  // The sheet is looked up anew after Show rather than reusing a pointer from before it, since
  // showing a window can run code that destroys it. The result is settled before the messages are
  // pumped.
  const bool opened = Sheet() != nullptr && Sheet()->Select(startPage);
  ui.PumpMessages();
  return opened;
}

bool HeadlessSheet::SelectPage(int index) {
  HeadlessUi& ui = Headless();
  const bool selected = Sheet() != nullptr && ui.Windows().IsReachable(handle_) && Sheet()->Select(index);
  ui.PumpMessages();
  return selected;
}

bool HeadlessSheet::PressOk() {
  HeadlessUi& ui = Headless();
  // Apply(true) is the OK form and PressApply uses Apply(false). When Apply refuses, the sheet
  // stays open; when it accepts, the sheet is destroyed before the messages are pumped.
  const bool closes = Sheet() != nullptr && ui.Windows().IsReachable(handle_) && Sheet()->Apply(true);
  if (closes) Close();
  ui.PumpMessages();
  return closes;
}

bool HeadlessSheet::PressApply() {
  HeadlessUi& ui = Headless();
  // Without a reported change the press does nothing and answers false, so false does not by
  // itself mean that a page refused.
  const bool applied = Sheet() != nullptr && ui.Windows().IsReachable(handle_) && Sheet()->Changed() &&
                       Sheet()->Apply(false);
  ui.PumpMessages();
  return applied;
}

bool HeadlessSheet::PressCancel() {
  HeadlessUi& ui = Headless();
  const bool closes = Sheet() != nullptr && ui.Windows().IsReachable(handle_) && Sheet()->Cancel();
  if (closes) Close();
  ui.PumpMessages();
  return closes;
}

bool HeadlessSheet::IsOpen() const { return Sheet() != nullptr; }

int HeadlessSheet::CurrentPage() const {
  const SheetWindow* sheet = Sheet();
  return sheet != nullptr ? sheet->Current() : -1;
}

HWND HeadlessSheet::PageWindow(int index) const {
  const SheetWindow* sheet = Sheet();
  return sheet != nullptr ? sheet->PageWindow(index) : nullptr;
}

WString HeadlessSheet::PageTitle(int index) const {
  const SheetWindow* sheet = Sheet();
  // The index is checked here before the sheet is asked; PageWindow passes its index on unchecked.
  return sheet != nullptr && index >= 0 && index < sheet->PageCount() ? sheet->PageTitle(index) : WString();
}

HICON HeadlessSheet::PageIcon(int index) const {
  const SheetWindow* sheet = Sheet();
  return sheet != nullptr && index >= 0 && index < sheet->PageCount() ? sheet->PageIcon(index) : nullptr;
}

bool HeadlessSheet::Changed() const {
  const SheetWindow* sheet = Sheet();
  return sheet != nullptr && sheet->Changed();
}

}  // namespace zl::host::headless
