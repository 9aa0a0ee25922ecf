// "msctls_updown32": a position within a range, shown in its buddy window (with
// UDS_SETBUDDYINT) and read back from it. With UDS_AUTOBUDDY the buddy is the control
// created just before; with UDS_ALIGNRIGHT the up-down sits at the buddy's right edge and
// the buddy gives up that room.
#pragma once

#include "posix/ui/window.h"

namespace zl::posix::ui {

class UpDownControl final : public Window {
 public:
  using Window::Window;

  void OnCreate() override;
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The user clicks the up (delta 1) or down (delta -1) arrow: UDN_DELTAPOS (which may
  // refuse), the new position within the range (wrapping with UDS_WRAP), the buddy
  // rewritten, then WM_VSCROLL to the parent.
  void Step(INT delta);

  HWND Buddy() const { return buddy_; }
  INT Position() const { return position_; }
  INT Minimum() const { return minimum_; }
  INT Maximum() const { return maximum_; }

 private:
  HWND AttachBuddy(HWND buddy);
  bool InRange(INT value) const;
  INT Clamp(INT value) const;
  void SetPosition(INT value);
  // UDS_SETBUDDYINT: writes the position into the buddy when its text differs.
  void WriteBuddy();
  // UDS_SETBUDDYINT: takes the buddy's number as the position when it is one within the
  // range; answers whether it was.
  bool ReadBuddy();

  HWND buddy_ = nullptr;
  INT position_ = 0;
  INT minimum_ = 100;  // the default range runs from 100 down to 0
  INT maximum_ = 0;
};

}  // namespace zl::posix::ui
