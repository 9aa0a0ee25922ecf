/*
 * Paints the classic control frames into a Picture with the system colours. Edge is the base: it
 * chooses a colour pair for the outer and the inner line, and Border draws one line and answers
 * the smaller rectangle that the next step works in. Client edges, group frames, check boxes and
 * unpressed push buttons are built on it. Radio buttons come from a character map instead, and
 * focus rectangles invert pixels rather than paint them. Where a rectangle is returned, it is the
 * room left for the content, which has to be drawn after the frame.
 */
#include "posix/ui/gfx/edges.h"

#include <array>
#include <utility>
#include <vector>

#include "posix/ui/gfx/sys_colors.h"

namespace zl::posix::gfx {
namespace {

// One border line around rect: top and left in top_left, then bottom and right in
// bottom_right (so that colour owns the top-right and bottom-left corners). Answers rect
// less the sides drawn.
Rect Border(Picture& picture, Rect rect, unsigned flags, Rgb top_left, Rgb bottom_right) {
  // A rectangle used up by the outer line comes back unchanged, and no inner line is drawn.
  if (rect.Empty()) return rect;
  // The top and left lines stop a pixel short only where a right or bottom line will take the
  // corner. For a rectangle from 0 to 10 with all sides, the top line covers x = 0 to 8 and the
  // right line x = 9; without BF_RIGHT the top line goes on to x = 9.
  const int right_end = rect.right - ((flags & BF_RIGHT) ? 1 : 0);
  const int bottom_end = rect.bottom - ((flags & BF_BOTTOM) ? 1 : 0);
  if (flags & BF_TOP) picture.FillRect(rect.left, rect.top, right_end, rect.top + 1, top_left);
  if (flags & BF_LEFT) picture.FillRect(rect.left, rect.top, rect.left + 1, bottom_end, top_left);
  if (flags & BF_BOTTOM) picture.FillRect(rect.left, rect.bottom - 1, rect.right, rect.bottom, bottom_right);
  if (flags & BF_RIGHT) picture.FillRect(rect.right - 1, rect.top, rect.right, rect.bottom, bottom_right);
  if (flags & BF_LEFT) ++rect.left;
  if (flags & BF_TOP) ++rect.top;
  if (flags & BF_RIGHT) --rect.right;
  if (flags & BF_BOTTOM) --rect.bottom;
  return rect;
}

}  // namespace

Rect Edge(Picture& picture, const Rect& rect, unsigned edge, unsigned flags) {
  const bool raised_outer = (edge & BDR_RAISEDOUTER) != 0;
  const bool sunken_outer = (edge & BDR_SUNKENOUTER) != 0;
  const bool raised_inner = (edge & BDR_RAISEDINNER) != 0;
  const bool sunken_inner = (edge & BDR_SUNKENINNER) != 0;
  const bool has_outer = raised_outer || sunken_outer;
  const bool has_inner = raised_inner || sunken_inner;

  Rgb outer_lt;
  Rgb outer_rb;
  Rgb inner_lt;
  Rgb inner_rb;
  // BF_MONO wins when BF_FLAT is given too, and BF_SOFT has no effect with either.
  if (flags & BF_MONO) {
    outer_lt = outer_rb = SysColor(COLOR_WINDOWFRAME);
    inner_lt = inner_rb = SysColor(COLOR_WINDOW);
  } else if (flags & BF_FLAT) {
    outer_lt = outer_rb = SysColor(COLOR_BTNSHADOW);
    inner_lt = inner_rb = SysColor(COLOR_BTNFACE);
  } else {
    // If both the raised and the sunken bit of one line are set, the raised colours are used.
    outer_lt = SysColor(raised_outer ? COLOR_3DLIGHT : COLOR_BTNSHADOW);
    outer_rb = SysColor(raised_outer ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT);
    inner_lt = SysColor(raised_inner ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW);
    inner_rb = SysColor(raised_inner ? COLOR_BTNSHADOW : COLOR_3DLIGHT);
    // The swap needs both lines; a border drawn alone keeps its own colour.
    if ((flags & BF_SOFT) && has_outer && has_inner) std::swap(outer_lt, inner_lt);
  }

  // The inner line is drawn in what the outer one left. A full raised edge on (0, 0, 20, 20)
  // leaves (1, 1, 19, 19) and then (2, 2, 18, 18).
  Rect inside = rect;
  if (has_outer) inside = Border(picture, inside, flags, outer_lt, outer_rb);
  if (has_inner) inside = Border(picture, inside, flags, inner_lt, inner_rb);
  if (flags & BF_MIDDLE) picture.FillRect(inside, SysColor(COLOR_BTNFACE));
  return inside;
}

Rect DrawPushButton(Picture& picture, const Rect& rect, ButtonLook look) {
  picture.FillRect(rect, SysColor(COLOR_BTNFACE));
  Rect inside = rect;
  // Tested before is_default, so a pressed button looks the same whether or not it is the default
  // one. For (0, 0, 75, 23) the two frames leave (2, 2, 73, 21), and the shift makes that (3, 3,
  // 74, 22).
  if (look.pressed) {
    picture.FrameRect(inside, SysColor(COLOR_WINDOWFRAME));
    inside = inside.Deflate(1, 1);
    picture.FrameRect(inside, SysColor(COLOR_BTNSHADOW));
    return inside.Deflate(1, 1).Offset(1, 1);
  }
  if (look.is_default) {
    picture.FrameRect(inside, SysColor(COLOR_WINDOWFRAME));
    inside = inside.Deflate(1, 1);
  }
  return Edge(picture, inside, EDGE_RAISED, BF_RECT | BF_SOFT);
}

Rect DrawClientEdge(Picture& picture, const Rect& rect, bool enabled) {
  const Rect inside = Edge(picture, rect, EDGE_SUNKEN, BF_RECT);
  picture.FillRect(inside, SysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  return inside;
}

void DrawGroupFrame(Picture& picture, const Rect& rect, int text_height, int caption_left, int caption_right) {
  // With a text height of 13 the frame starts 6 pixels below the top of rect.
  const Rect frame{rect.left, rect.top + text_height / 2, rect.right, rect.bottom};
  // The pixels under the gap are kept as they are: saved, and put back after the edge.
  const Rect gap = caption_right > caption_left
                       ? Intersect(Rect{caption_left, frame.top, caption_right, frame.top + 2}, picture.Bounds())
                       : Rect{};
  // The gap is two rows high because the etched edge has two lines. It is cut to the picture's
  // bounds so that the saved pixels go back exactly where they were read.
  Picture saved(gap.Width(), gap.Height());
  saved.Blit(picture, gap, 0, 0);
  Edge(picture, frame, EDGE_ETCHED, BF_RECT);
  picture.Blit(saved, gap.left, gap.top);
}

void DrawCheckBox(Picture& picture, int x, int y, bool checked, bool enabled, bool pushed) {
  const Rect box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
  const Rect inside = Edge(picture, box, EDGE_SUNKEN, BF_RECT);
  // BF_MIDDLE could not do this fill, as it uses only COLOR_BTNFACE.
  picture.FillRect(inside, SysColor(enabled && !pushed ? COLOR_WINDOW : COLOR_BTNFACE));
  if (!checked) return;
  // One row of the picture a line.
  // clang-format off
  static constexpr std::array<const char*, 7> kMark{
      "......#",
      ".....##",
      "#...###",
      "##.###.",
      "#####..",
      ".###...",
      "..#....",
  };
  // clang-format on
  const Rgb ink = SysColor(enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW);
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      // The edge takes 2 of the 13 pixels on each side, leaving 9; an offset of 3 centres the
      // 7-pixel mark there with one pixel clear around it.
      if (kMark[static_cast<std::size_t>(row)][column] == '#') picture.Set(x + 3 + column, y + 3 + row, ink);
    }
  }
}

void DrawRadioButton(Picture& picture, int x, int y, bool checked, bool enabled, bool pushed) {
  // o: outer ring (the sunken edge's outer line), i: inner ring, w: inside, d: the dot.
  // One row of the picture a line.
  // clang-format off
  static constexpr std::array<const char*, 12> kCircle{
      "....oooo....",
      "..ooiiiioo..",
      ".oiiwwwwiio.",
      ".oiwwwwwwio.",
      "oiwwwddwwwio",
      "oiwwddddwwio",
      "oiwwddddwwio",
      "oiwwwddwwwio",
      ".oiwwwwwwio.",
      ".oiiwwwwiio.",
      "..ooiiiioo..",
      "....oooo....",
  };
  // clang-format on
  const Rgb inside = SysColor(enabled && !pushed ? COLOR_WINDOW : COLOR_BTNFACE);
  const Rgb dot = SysColor(enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW);
  for (int row = 0; row < kRadioButtonSize; ++row) {
    for (int column = 0; column < kRadioButtonSize; ++column) {
      // The top-left half of each ring is in the edge's top-left colour.
      const bool top_left = column + row < kRadioButtonSize - 1;
      Rgb colour;
      // The rings change colour along the diagonal: the cell at column 4, row 0 sums to 4 and is
      // top-left, while a sum of exactly 11 already counts as bottom-right.
      switch (kCircle[static_cast<std::size_t>(row)][column]) {
        case 'o': colour = SysColor(top_left ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT); break;
        case 'i': colour = SysColor(top_left ? COLOR_3DDKSHADOW : COLOR_3DLIGHT); break;
        case 'w': colour = inside; break;
        // An unchecked button still paints these cells, so drawing it over a checked one removes
        // the dot.
        case 'd': colour = checked ? dot : inside; break;
        // Continues the column loop without setting a pixel, so the corners outside the circle
        // keep what the picture had.
        default: continue;
      }
      picture.Set(x + column, y + row, colour);
    }
  }
}

void DrawFocusRect(Picture& picture, const Rect& rect) {
  if (rect.Empty()) return;
  const auto dot = [&picture](int px, int py) {
    // The parity is taken from picture coordinates, not from the rectangle's corner, so a
    // rectangle moved by one pixel sideways inverts the other half of the positions.
    if ((px + py) % 2 == 0) picture.Invert(px, py);
  };
  for (int px = rect.left; px < rect.right; ++px) {
    dot(px, rect.top);
    // In a rectangle one row high, top and bottom are the same line, and inverting it twice would
    // make it vanish. The check on the right side below does the same for a width of one.
    if (rect.bottom - 1 > rect.top) dot(px, rect.bottom - 1);
  }
  // The first and last rows are left out because the loop above has already inverted the corners.
  for (int py = rect.top + 1; py < rect.bottom - 1; ++py) {
    dot(rect.left, py);
    if (rect.right - 1 > rect.left) dot(rect.right - 1, py);
  }
}

}  // namespace zl::posix::gfx
