// Points and rectangles in pixels, shared by the dialog and drawing ports.
#pragma once

#include "interface/win_types.h"

namespace zl {

// A point and a rectangle in pixels, laid out as the system's POINT and RECT.
struct UiPoint {
  LONG x = 0;
  LONG y = 0;
};
struct UiRect {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

}  // namespace zl
