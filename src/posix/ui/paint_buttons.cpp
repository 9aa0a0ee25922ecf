// Push buttons, check boxes, radio buttons and group boxes in the classic theme.
#include <algorithm>

#include "interface/window_styles.h"
#include "posix/ui/controls/button.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/paint_context.h"

namespace zl::posix::ui {
namespace {

constexpr int kTextGap = 4;  // between a check box's square and its text
constexpr int kGroupCaptionIndent = 7;

void PaintGroupBox(PaintContext& context, const ButtonControl& button, const gfx::Rect& rect) {
  const int textHeight = context.LineHeight();
  const int textWidth = context.TextWidth(button.Text());
  const int captionLeft = rect.left + kGroupCaptionIndent;
  // An empty text makes both ends equal, a caption of no width. With rect.left 10 and a text 30
  // wide the caption runs from 17 to 49, and the text starts at 18, one pixel inside each end.
  const int captionRight = button.Text().empty() ? captionLeft : captionLeft + textWidth + 2;
  gfx::DrawGroupFrame(context.canvas, rect, textHeight, captionLeft, captionRight);
  context.Text({captionLeft + 1, rect.top, rect.right, rect.top + textHeight}, button.Text(),
               gfx::DT_LEFT | gfx::DT_SINGLELINE, button.Enabled());
}

void PaintPushButton(PaintContext& context, const ButtonControl& button, const gfx::Rect& rect) {
  const gfx::Rect face = gfx::DrawPushButton(context.canvas, rect, {false, button.Kind() == BS_DEFPUSHBUTTON});
  context.Text(face, button.Text(), gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE, button.Enabled(),
               gfx::SysColor(gfx::COLOR_BTNTEXT));
  // Measured from the outer rect, not from face, and drawn last so that it lies over the face and
  // the text.
  if (context.Focused(button)) gfx::DrawFocusRect(context.canvas, rect.Deflate(4, 4));
}

void PaintCheckable(PaintContext& context, const ButtonControl& button, const gfx::Rect& rect) {
  // Only these two kinds are drawn round; every other checkable kind gets the square box.
  const bool radio = button.Kind() == BS_RADIOBUTTON || button.Kind() == BS_AUTORADIOBUTTON;
  const int box = radio ? gfx::kRadioButtonSize : gfx::kCheckBoxSize;
  // Centres the box vertically: a box 13 high in a control 20 high starts 3 pixels below the top.
  const int boxTop = rect.top + (rect.Height() - box) / 2;
  if (radio)
    gfx::DrawRadioButton(context.canvas, rect.left, boxTop, button.CheckState() != BST_UNCHECKED, button.Enabled());
  else
    gfx::DrawCheckBox(context.canvas, rect.left, boxTop, button.CheckState() != BST_UNCHECKED, button.Enabled());
  const gfx::Rect text{rect.left + box + kTextGap, rect.top, rect.right, rect.bottom};
  const bool multiline = (button.Style() & BS_MULTILINE) != 0;
  // DT_VCENTER works only together with DT_SINGLELINE, so text that may wrap starts at the top
  // instead.
  context.Text(text, button.Text(),
               gfx::DT_LEFT | (multiline ? gfx::DT_WORDBREAK : gfx::DT_VCENTER | gfx::DT_SINGLELINE), button.Enabled(),
               gfx::SysColor(gfx::COLOR_BTNTEXT));
  if (context.Focused(button) && !button.Text().empty()) {
    // The focus rectangle surrounds the text, not the box, and is one line high. A text 50 wide
    // starting at 30 gets one from 29 to 82; a longer text is held to the room the control has.
    const int width = std::min(text.Width(), context.TextWidth(button.Text()) + 2);
    const int top = text.top + (text.Height() - context.LineHeight()) / 2;
    gfx::DrawFocusRect(context.canvas, {text.left - 1, top - 1, text.left + width, top + context.LineHeight() + 1});
  }
}

}  // namespace

void PaintButton(PaintContext& context, const Window& control) {
  // The cast is unchecked: the caller must pass a ButtonControl, which PaintControl has tested.
  // Owner-drawn buttons do not come here from it.
  const auto& button = static_cast<const ButtonControl&>(control);
  const gfx::Rect rect = context.Place(button);
  gfx::ClipScope clip(context.canvas, rect);
  if (button.Kind() == BS_GROUPBOX)
    PaintGroupBox(context, button, rect);
  else if (button.IsCheckable())
    PaintCheckable(context, button, rect);
  else
    PaintPushButton(context, button, rect);
}

}  // namespace zl::posix::ui
