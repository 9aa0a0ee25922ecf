#include "headless/headless_sheet.h"
#include "host_sheet.h"

namespace zl::host {

struct HostSheet::State {
  headless::HeadlessSheet sheet;
};

HostSheet::HostSheet() : state_(std::make_unique<State>()) {}
HostSheet::~HostSheet() = default;

HWND HostSheet::Handle() const { return state_->sheet.Handle(); }
int HostSheet::AddPage(const PROPSHEETPAGEW& page) { return state_->sheet.AddPage(page); }
int HostSheet::PageCount() const { return state_->sheet.PageCount(); }
bool HostSheet::Open(int startPage) { return state_->sheet.Open(startPage); }
bool HostSheet::SelectPage(int index) { return state_->sheet.SelectPage(index); }
bool HostSheet::PressOk() { return state_->sheet.PressOk(); }
bool HostSheet::PressApply() { return state_->sheet.PressApply(); }
void HostSheet::PressCancel() { state_->sheet.PressCancel(); }
bool HostSheet::IsOpen() const { return state_->sheet.IsOpen(); }
int HostSheet::CurrentPage() const { return state_->sheet.CurrentPage(); }
HWND HostSheet::PageWindow(int index) const { return state_->sheet.PageWindow(index); }
WString HostSheet::PageTitle(int index) const { return state_->sheet.PageTitle(index); }

}  // namespace zl::host
