// "ListBox": a list of texts with one selected entry; with LBS_NOTIFY it tells its parent
// about clicks (LBN_SELCHANGE, LBN_DBLCLK) and the focus.
#pragma once

#include "posix/ui/controls/string_list.h"
#include "posix/ui/window.h"

namespace zl::posix::ui {

class ListBoxControl final : public Window {
 public:
  using Window::Window;

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The user clicks entry index (LBN_SELCHANGE, even when it was selected already), or
  // double-clicks it (then LBN_DBLCLK too). Answers false for no such entry.
  bool Click(INT index, bool twice);

  const StringList& Entries() const { return entries_; }
  INT Selection() const { return selection_; }

 private:
  void Notify(WORD code);

  StringList entries_;
  INT selection_ = -1;
};

}  // namespace zl::posix::ui
