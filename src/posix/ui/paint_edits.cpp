// Edits, combo boxes and list boxes in the classic theme.
#include "interface/window_styles.h"
#include "posix/ui/controls/combo_box.h"
#include "posix/ui/controls/edit.h"
#include "posix/ui/controls/list_box.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/paint_context.h"

namespace zl::posix::ui {
namespace {

constexpr int kTextMargin = 2;
constexpr int kDropButtonWidth = 16;
constexpr WCHAR kPasswordCharacter = u'*';

// Fills the control's background and returns the area left for its contents. With a client edge
// that is whatever DrawClientEdge leaves inside the border; without one the whole rectangle is
// filled and returned unchanged. Callers pass white as false for a disabled control, and PaintEdit
// also for a read-only one, which gives the button-face grey.
gfx::Rect Inside(PaintContext& context, const Window& control, const gfx::Rect& rect, bool white) {
  if ((control.ExStyle() & WS_EX_CLIENTEDGE) != 0) return gfx::DrawClientEdge(context.canvas, rect, white);
  context.canvas.FillRect(rect, gfx::SysColor(white ? gfx::COLOR_WINDOW : gfx::COLOR_BTNFACE));
  return rect;
}

// The highlighted line of a chosen entry in a list.
void PaintEntry(PaintContext& context, const gfx::Rect& line, WStringView text, bool chosen, bool enabled) {
  // An entry that is not chosen gets no fill, so the caller must have painted the background
  // already.
  if (chosen) context.canvas.FillRect(line, gfx::SysColor(gfx::COLOR_HIGHLIGHT));
  // This colour counts only while the entry is enabled: PaintContext::Text ignores it for disabled
  // text.
  const gfx::Rgb colour = gfx::SysColor(chosen ? gfx::COLOR_HIGHLIGHTTEXT : gfx::COLOR_WINDOWTEXT);
  context.Text({line.left + kTextMargin, line.top, line.right, line.bottom}, text,
               gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX, enabled, colour);
}

}  // namespace

void PaintEdit(PaintContext& context, const Window& control) {
  const auto& edit = static_cast<const EditControl&>(control);
  const gfx::Rect rect = context.Place(edit);
  gfx::ClipScope clip(context.canvas, rect);
  const gfx::Rect inside = Inside(context, edit, rect, edit.Enabled() && !edit.ReadOnly());
  // One asterisk stands for each UTF-16 unit, so the selection offsets fit the masked text as well
  // as the real one.
  const WString shown = edit.Password() ? WString(edit.Text().size(), kPasswordCharacter) : edit.Text();
  const gfx::Rect text{inside.left + kTextMargin, inside.top + 1, inside.right - 1, inside.bottom};
  const unsigned flags = gfx::DT_LEFT | gfx::DT_NOPREFIX | (edit.Multiline() ? gfx::DT_WORDBREAK : gfx::DT_SINGLELINE);
  const gfx::Rgb colour = gfx::SysColor(edit.Enabled() ? gfx::COLOR_WINDOWTEXT : gfx::COLOR_GRAYTEXT);
  // Enabled is passed as true even for a disabled edit, so that the grey chosen above is used
  // instead of the separate disabled drawing.
  context.Text(text, shown, flags, true, colour);
  // The caret and selection below are measured along a single line, which would give wrong places
  // in wrapped text.
  if (!context.Focused(edit) || edit.Multiline()) return;
  // The selection, highlighted, or the caret.
  const std::size_t start = std::min(edit.SelectionStart(), edit.SelectionEnd());
  // The selection may run backwards, so its two ends are sorted first; equal ends mean a bare
  // caret.
  const std::size_t end = std::max(edit.SelectionStart(), edit.SelectionEnd());
  // Widths are measured from the start of the text: with text.left at 10 and prefixes 12 and 30
  // pixels wide, the selection covers 22 to 40.
  const int left = text.left + context.TextWidth(WStringView(shown).substr(0, start));
  const int right = text.left + context.TextWidth(WStringView(shown).substr(0, end));
  const int bottom = text.top + context.LineHeight();
  if (start == end) {
    context.canvas.FillRect(left, text.top, left + 1, bottom, gfx::SysColor(gfx::COLOR_WINDOWTEXT));
    return;
  }
  // The bar covers the ordinary text drawn earlier, so the selected part has to be written again
  // on top of it.
  context.canvas.FillRect(left, text.top, right, bottom, gfx::SysColor(gfx::COLOR_HIGHLIGHT));
  context.Text({left, text.top, right, bottom}, WStringView(shown).substr(start, end - start), flags, true,
               gfx::SysColor(gfx::COLOR_HIGHLIGHTTEXT));
}

void PaintComboBox(PaintContext& context, const Window& control) {
  const auto& combo = static_cast<const ComboBoxControl&>(control);
  const gfx::Rect rect = context.Place(combo);
  gfx::ClipScope clip(context.canvas, rect);
  const gfx::Rect inside = gfx::DrawClientEdge(context.canvas, rect, combo.Enabled());
  // With inside running from 2 to 98, the button takes 82 to 98 and the field below 3 to 81.
  const gfx::Rect button{inside.right - kDropButtonWidth, inside.top, inside.right, inside.bottom};
  const gfx::Rgb arrow = gfx::SysColor(combo.Enabled() ? gfx::COLOR_BTNTEXT : gfx::COLOR_GRAYTEXT);
  DrawArrow(context.canvas, gfx::DrawPushButton(context.canvas, button), false, arrow);
  if (combo.EditField() != nullptr) return;  // the edit field draws itself
  const gfx::Rect field{inside.left + 1, inside.top + 1, button.left - 1, inside.bottom - 1};
  const bool focused = context.Focused(combo);
  // A combo box without an edit field shows its focus by highlighting the text, hence focused is
  // passed as chosen.
  PaintEntry(context, field, combo.ShownText(), focused, combo.Enabled());
  if (focused) gfx::DrawFocusRect(context.canvas, field);
}

void PaintListBox(PaintContext& context, const Window& control) {
  const auto& list = static_cast<const ListBoxControl&>(control);
  const gfx::Rect rect = context.Place(list);
  gfx::ClipScope clip(context.canvas, rect);
  const gfx::Rect inside = Inside(context, list, rect, list.Enabled());
  // The loop draws every entry, however many there are; this clip cuts off those below the control
  // and keeps a partly visible one off the border.
  gfx::ClipScope insideClip(context.canvas, inside);
  const int lineHeight = context.LineHeight() + 2;
  for (INT i = 0; i < list.Entries().Count(); ++i) {
    // With a font line of 13 pixels each entry takes 15, so entry 2 spans 30 to 45 below the top.
    // A negative selection matches no entry.
    const gfx::Rect line{inside.left, inside.top + i * lineHeight, inside.right, inside.top + (i + 1) * lineHeight};
    PaintEntry(context, line, list.Entries().At(i).text, i == list.Selection(), list.Enabled());
    if (i == list.Selection() && context.Focused(list)) gfx::DrawFocusRect(context.canvas, line);
  }
}

}  // namespace zl::posix::ui
