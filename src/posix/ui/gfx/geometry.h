// Points and rectangles in picture coordinates (origin top-left, y growing downwards).
#pragma once

#include <algorithm>

namespace zl::posix::gfx {

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
};

// A Windows RECT: left and top inclusive, right and bottom exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  // The rectangle moved by (dx, dy).
  constexpr Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // The rectangle shrunk by dx on the left and right and dy at the top and bottom
  // (grown when negative), as InflateRect(-dx, -dy).
  constexpr Rect Deflate(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The common part of a and b; empty (all zero) when they do not meet.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
  const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  return r.Empty() ? Rect{} : r;
}

}  // namespace zl::posix::gfx
