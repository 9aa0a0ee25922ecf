// "Button": push buttons, check boxes (two- and three-state, automatic or not), radio
// buttons, group boxes and owner-drawn buttons.
#pragma once

#include "posix/ui/window.h"

namespace zl::posix::ui {

class ButtonControl final : public Window {
 public:
  using Window::Window;

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  DWORD Kind() const;
  bool IsCheckable() const;
  UINT CheckState() const { return check_; }
  // A click with the mouse: the focus moves to the button, an automatic check box or
  // radio button changes its state, then the parent gets BN_CLICKED. A group box cannot
  // be clicked (answers false).
  bool Click();

 private:
  void SetCheck(WPARAM state);
  // An automatic radio button's click: the other automatic radio buttons of its group
  // that a user could reach are cleared, this one is checked.
  void CheckInGroup();

  UINT check_ = BST_UNCHECKED;
};

}  // namespace zl::posix::ui
