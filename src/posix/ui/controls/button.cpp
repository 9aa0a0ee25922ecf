/*
 * Keeps a button's check state and turns clicks into state changes and a BN_CLICKED for the
 * parent. Messages and direct calls to Click meet in the same path: Click moves the focus, picks
 * the new state by kind, and SetCheck stores it. Radio buttons also clear their neighbours through
 * BM_SETCHECK messages.
 */
#include "posix/ui/controls/button.h"

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {

DWORD ButtonControl::Kind() const { return Style() & BS_TYPEMASK; }

bool ButtonControl::IsCheckable() const {
  switch (Kind()) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return true;
    default: return false;
  }
}

LRESULT ButtonControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK: return IsCheckable() ? check_ : BST_UNCHECKED;
    case BM_SETCHECK: SetCheck(wParam); return 0;
    case BM_CLICK:
      if (Manager().IsReachable(Handle())) Click();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();  // the focus rectangle
      return 0;
    default: return Window::Receive(message, wParam, lParam);
  }
}

void ButtonControl::SetCheck(WPARAM state) {
  if (!IsCheckable()) return;
  const bool threeState = Kind() == BS_3STATE || Kind() == BS_AUTO3STATE;
  // States above the kind's highest are lowered to it: 2 (indeterminate) on a two-state box
  // becomes 1 (checked).
  const UINT highest = threeState ? BST_INDETERMINATE : BST_CHECKED;
  const UINT check = state > highest ? highest : static_cast<UINT>(state);
  if (Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON)  // the checked one is the group's tab stop
    SetStyle(check != BST_UNCHECKED ? Style() | WS_TABSTOP : Style() & ~WS_TABSTOP);
  if (check != check_) Invalidate();
  check_ = check;
}

bool ButtonControl::Click() {
  if (Kind() == BS_GROUPBOX) return false;
  WindowManager::Scope scope(Manager());
  Manager().SetFocus(Handle());
  // Kinds that are not automatic keep their state here; the parent has to set it when it gets
  // BN_CLICKED.
  switch (Kind()) {
    case BS_AUTOCHECKBOX: SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    case BS_AUTO3STATE: SetCheck((check_ + 1) % 3); break;
    case BS_AUTORADIOBUTTON: CheckInGroup(); break;
    default: break;
  }
  // Sent after the state change, so a handler that asks for BM_GETCHECK sees the new state.
  NotifyCommand(BN_CLICKED);
  return true;
}

void ButtonControl::CheckInGroup() {
  const Window* parent = Manager().Find(ParentHandle());
  if (parent == nullptr) return SetCheck(BST_CHECKED);
  const std::vector<HWND> siblings = parent->Children();
  std::size_t self = 0;
  while (self < siblings.size() && siblings[self] != Handle()) ++self;
  // Walks back to the nearest sibling with WS_GROUP, or to the first child. With children A
  // (WS_GROUP), B, C, D (WS_GROUP) and C clicked, the group is A to C.
  std::size_t first = self;
  while (first > 0 && (Manager().Find(siblings[first])->Style() & WS_GROUP) == 0) --first;
  for (std::size_t i = first; i < siblings.size(); ++i) {
    const Window* sibling = Manager().Find(siblings[i]);
    // The first member usually carries WS_GROUP itself, so only a later one ends the group.
    if (i > first && (sibling->Style() & WS_GROUP) != 0) break;
    const auto* radio = dynamic_cast<const ButtonControl*>(sibling);
    if (radio != nullptr && radio != this && radio->Kind() == BS_AUTORADIOBUTTON && Manager().IsReachable(siblings[i]))
      Manager().Dispatch(siblings[i], BM_SETCHECK, BST_UNCHECKED, 0);
  }
  SetCheck(BST_CHECKED);
}

}  // namespace zl::posix::ui
