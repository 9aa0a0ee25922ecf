// What the control painters share: the picture, the dialog font, where a control lies in
// the picture, whether it has the focus, and the classic theme's text drawing.
#pragma once

#include "posix/ui/gfx/picture.h"
#include "posix/ui/gfx/sys_colors.h"
#include "posix/ui/gfx/text_renderer.h"
#include "posix/ui/window.h"

namespace zl::posix::ui {

class HeadlessUi;

struct PaintContext {
  HeadlessUi& ui;
  gfx::Picture& canvas;
  gfx::Point rootOrigin;  // where the picture's origin is on the screen

  // The window's rectangle in the picture.
  gfx::Rect Place(const Window& window) const;
  bool Focused(const Window& window) const;
  // Text in the dialog font (nothing when no font can be had), embossed when disabled.
  void Text(const gfx::Rect& rect, WStringView text, unsigned flags, bool enabled,
            gfx::Rgb colour = gfx::SysColor(gfx::COLOR_WINDOWTEXT)) const;
  int TextWidth(WStringView text) const;
  int LineHeight() const;
};

// The dialog font, opened once; null when no CJK font is installed.
const gfx::TextRenderer* DialogFont();
// Tabs replaced by blanks up to the next stop of eight characters, as DT_EXPANDTABS.
WString ExpandTabs(WStringView text);
// A small solid triangle pointing up or down, centred in rect (the arrows of combo boxes
// and up-down controls).
void DrawArrow(gfx::Picture& canvas, const gfx::Rect& rect, bool up, gfx::Rgb colour);

// The painters of the control kinds.
void PaintControl(PaintContext& context, Window& control);
void PaintButton(PaintContext& context, const Window& control);
void PaintStatic(PaintContext& context, const Window& control);
void PaintEdit(PaintContext& context, const Window& control);
void PaintComboBox(PaintContext& context, const Window& control);
void PaintListBox(PaintContext& context, const Window& control);
void PaintListView(PaintContext& context, const Window& control);
void PaintUpDown(PaintContext& context, const Window& control);

}  // namespace zl::posix::ui
