/*
 * Converts dialog-template units to pixels and maps windows to screen positions. ScreenRect and
 * ClientOrigin call each other up the chain of parents, adding each one's border from
 * NonClientInsets, until a window that is not a child supplies its own screen rectangle.
 */
#include "posix/ui/window_geometry.h"

#include <cstdlib>

#include "interface/window_styles.h"

namespace zl::posix::ui {

int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long divisor = std::llabs(static_cast<long long>(denominator));
  // Adding half the divisor before dividing rounds halves away from zero: 7 * 6 / 4 is 10.5,
  // computed as (84 + 4) / 8 = 11. The sign is put back afterwards.
  const long long magnitude = (std::llabs(product) * 2 + divisor) / (2 * divisor);
  return static_cast<int>((product < 0) != (denominator < 0) ? -magnitude : magnitude);
}

DialogUnits::DialogUnits(const DialogTemplate& dialog) {
  if ((dialog.style & DS_SETFONT) != 0 && dialog.fontSize > 0) {
    baseY_ = MulDiv(dialog.fontSize, 96, 72);
    baseX_ = baseY_ / 2;
  } else {  // the system font
    baseX_ = 8;
    baseY_ = 16;
  }
}

gfx::Rect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  const int left = MulDiv(x, baseX_, 4);
  const int top = MulDiv(y, baseY_, 8);
  // Position and size are rounded separately, so equal cx values give equal widths wherever the
  // item starts.
  return {left, top, left + MulDiv(cx, baseX_, 4), top + MulDiv(cy, baseY_, 8)};
}

Insets NonClientInsets(const Window& window) {
  if ((window.ExStyle() & WS_EX_CLIENTEDGE) != 0) return {kClientEdge, kClientEdge, kClientEdge, kClientEdge};
  if (window.IsChild()) return {};
  // WS_CAPTION is two bits, so both must be set; a border alone adds no caption.
  const int caption = (window.Style() & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
  return {kDialogFrame, kDialogFrame + caption, kDialogFrame, kDialogFrame};
}

gfx::Rect ScreenRect(const WindowManager& manager, HWND handle) {
  const Window* window = manager.Find(handle);
  if (window == nullptr) return {};
  if (!window->IsChild()) return window->Rect();
  const gfx::Point parent = ClientOrigin(manager, window->ParentHandle());
  return window->Rect().Offset(parent.x, parent.y);
}

gfx::Point ClientOrigin(const WindowManager& manager, HWND handle) {
  const Window* window = manager.Find(handle);
  if (window == nullptr) return {};
  const gfx::Rect screen = ScreenRect(manager, handle);
  const Insets insets = NonClientInsets(*window);
  return {screen.left + insets.left, screen.top + insets.top};
}

}  // namespace zl::posix::ui
