// The classic theme's three-dimensional borders (DrawEdge) and the frames of the classic
// controls built from them: push buttons, edits, group boxes, check boxes, radio buttons,
// focus rectangles.
#pragma once

#include "posix/ui/gfx/geometry.h"
#include "posix/ui/gfx/picture.h"

namespace zl::posix::gfx {

// Borders, with their Windows names and values. Colours (top-left / bottom-right):
//   raised outer  COLOR_3DLIGHT      / COLOR_3DDKSHADOW
//   raised inner  COLOR_BTNHIGHLIGHT / COLOR_BTNSHADOW
//   sunken outer  COLOR_BTNSHADOW    / COLOR_BTNHIGHLIGHT
//   sunken inner  COLOR_3DDKSHADOW   / COLOR_3DLIGHT
// BF_SOFT swaps the outer and inner top-left colours (a raised soft edge has a
// COLOR_BTNHIGHLIGHT outer line), as push buttons show them. A border drawn alone (outer
// or inner) takes the outermost pixel.
inline constexpr unsigned BDR_RAISEDOUTER = 0x0001;
inline constexpr unsigned BDR_SUNKENOUTER = 0x0002;
inline constexpr unsigned BDR_RAISEDINNER = 0x0004;
inline constexpr unsigned BDR_SUNKENINNER = 0x0008;
inline constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

inline constexpr unsigned BF_LEFT = 0x0001;
inline constexpr unsigned BF_TOP = 0x0002;
inline constexpr unsigned BF_RIGHT = 0x0004;
inline constexpr unsigned BF_BOTTOM = 0x0008;
inline constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr unsigned BF_MIDDLE = 0x0800;  // fill the inside with COLOR_BTNFACE
inline constexpr unsigned BF_SOFT = 0x1000;
inline constexpr unsigned BF_FLAT = 0x4000;  // outer COLOR_BTNSHADOW, inner COLOR_BTNFACE
inline constexpr unsigned BF_MONO = 0x8000;  // outer COLOR_WINDOWFRAME, inner COLOR_WINDOW

// DrawEdge(rect, edge, flags): for each border (outer, then inner, one pixel each) the
// top and left lines in its top-left colour, then the bottom and right lines in its
// bottom-right colour, which so owns the top-right and bottom-left corner pixels. Answers
// the rectangle inside the borders drawn (as BF_ADJUST would leave rect).
Rect Edge(Picture& picture, const Rect& rect, unsigned edge, unsigned flags = BF_RECT);

// A classic push button: face COLOR_BTNFACE; raised soft edge; pressed: a COLOR_BTNSHADOW
// frame inside a COLOR_WINDOWFRAME one; the default button has a COLOR_WINDOWFRAME frame
// around the raised edge. Answers the rectangle for the text (moved one pixel right and
// down when pressed). A focused classic button also shows DrawFocusRect on rect deflated
// by 4; that is the caller's to draw, after the text.
struct ButtonLook {
  bool pressed = false;
  bool is_default = false;
};
Rect DrawPushButton(Picture& picture, const Rect& rect, ButtonLook look = {});

// An edit, list box or combo box frame (WS_EX_CLIENTEDGE): a sunken edge around a
// COLOR_WINDOW inside, or COLOR_BTNFACE when disabled or read-only. Answers the inside.
Rect DrawClientEdge(Picture& picture, const Rect& rect, bool enabled = true);

// A group box frame: an etched rectangle whose top line runs through the middle of the
// caption (text_height high) and is interrupted between caption_left and caption_right
// (both in picture coordinates; no gap when caption_right <= caption_left).
void DrawGroupFrame(Picture& picture, const Rect& rect, int text_height, int caption_left, int caption_right);

// The 13 x 13 check box square at (x, y): sunken edge, COLOR_WINDOW inside (COLOR_BTNFACE
// when disabled or pushed), the 7 x 7 check mark in COLOR_WINDOWTEXT (COLOR_BTNSHADOW
// when disabled) when checked.
inline constexpr int kCheckBoxSize = 13;
void DrawCheckBox(Picture& picture, int x, int y, bool checked, bool enabled = true, bool pushed = false);

// The 12 x 12 radio button circle at (x, y): the sunken edge drawn as two rings, the inside
// as for a check box, a 4 x 4 dot when checked.
inline constexpr int kRadioButtonSize = 12;
void DrawRadioButton(Picture& picture, int x, int y, bool checked, bool enabled = true, bool pushed = false);

// DrawFocusRect: the border just inside rect, every other pixel inverted (those where
// x + y is even), so that drawing it twice restores the picture.
void DrawFocusRect(Picture& picture, const Rect& rect);

}  // namespace zl::posix::gfx
