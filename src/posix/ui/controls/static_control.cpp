/*
 * Stores the icon handle of a static control without ever freeing it, and leaves other messages to
 * Window.
 */
#include "posix/ui/controls/static_control.h"

#include "interface/window_styles.h"

namespace zl::posix::ui {

// The type is a number within the masked bits, not a flag, so it is compared whole.
bool StaticControl::IsIcon() const { return (Style() & SS_TYPEMASK) == SS_ICON; }

LRESULT StaticControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case STM_SETICON: {
      const HICON previous = icon_;
      icon_ = reinterpret_cast<HICON>(wParam);
      Invalidate();
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON: return reinterpret_cast<LRESULT>(icon_);
    default: return Window::Receive(message, wParam, lParam);
  }
}

}  // namespace zl::posix::ui
