// "ComboBox": a drop-down list (CBS_DROPDOWNLIST), or a list with an edit field
// (CBS_DROPDOWN) whose notifications the combo box passes on as CBN_EDITUPDATE and
// CBN_EDITCHANGE.
#pragma once

#include "posix/ui/controls/string_list.h"
#include "posix/ui/window.h"

namespace zl::posix::ui {

class ComboBoxControl final : public Window {
 public:
  using Window::Window;

  void OnCreate() override;
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The user drops the list down and picks entry index with the mouse: CBN_DROPDOWN,
  // CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE (also when the entry was already chosen), and
  // only then does an edit field show the entry's text. Answers false for no such entry.
  bool Choose(INT index);

  const StringList& Entries() const { return entries_; }
  INT Selection() const { return selection_; }
  // The edit field; null for a drop-down list.
  HWND EditField() const { return edit_; }
  // What the closed combo box shows: the edit field's text, or the chosen entry.
  WString ShownText() const;

 private:
  // Sets the selection (-1: none) and, without notifications, the edit field's text.
  void Select(INT index);
  void SetEditText(WStringView text);
  LRESULT ToEdit(UINT message, WPARAM wParam, LPARAM lParam);

  StringList entries_;
  INT selection_ = -1;
  HWND edit_ = nullptr;
};

}  // namespace zl::posix::ui
