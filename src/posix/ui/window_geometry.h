// Where windows are: dialog units, the frames of pop-up dialogs and the borders of
// controls as the classic theme draws them at 96 DPI, and the mapping between a window's
// client area and the screen.
#pragma once

#include "posix/ui/dialog_template.h"
#include "posix/ui/gfx/geometry.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {

inline constexpr int kDialogFrame = 3;     // a modal frame's width
inline constexpr int kCaptionHeight = 18;  // the caption bar below the frame's top edge
inline constexpr int kClientEdge = 2;      // the sunken border of edits, lists and list views

// MulDiv: value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator);

// Dialog units of a template's font: the dialog font's cell, 6 x 12 pixels for the 9-point
// CJK dialog font, which is as wide as half its height.
class DialogUnits {
 public:
  explicit DialogUnits(const DialogTemplate& dialog);
  gfx::Rect ToPixels(int x, int y, int cx, int cy) const;

 private:
  int baseX_;
  int baseY_;
};

struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The window's border and caption around its client area.
Insets NonClientInsets(const Window& window);
// The window's rectangle on the screen, and the screen position of its client area.
gfx::Rect ScreenRect(const WindowManager& manager, HWND handle);
gfx::Point ClientOrigin(const WindowManager& manager, HWND handle);

}  // namespace zl::posix::ui
