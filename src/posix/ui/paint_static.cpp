// Labels, icons and up-down controls in the classic theme.
#include "interface/window_styles.h"
#include "posix/ui/controls/static_control.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/paint_context.h"

namespace zl::posix::ui {

void PaintStatic(PaintContext& context, const Window& control) {
  const auto& label = static_cast<const StaticControl&>(control);
  const gfx::Rect rect = context.Place(label);
  gfx::ClipScope clip(context.canvas, rect);
  if (label.IsIcon()) {
    // A handle the icon table did not give out draws nothing.
    if (const LoadedIcon* icon = context.ui.Icons().Find(label.Icon()); icon != nullptr) {
      // The small image is used only when there is no large one.
      const auto& image = icon->large ? icon->large : icon->small;
      gfx::DrawIcon(context.canvas, *image, rect.left, rect.top);
    }
    return;
  }
  // The static type is a number within the mask, not a set of flags, so it is compared whole.
  // Types other than right and centre are aligned left.
  const unsigned align = (label.Style() & SS_TYPEMASK) == SS_RIGHT    ? gfx::DT_RIGHT
                         : (label.Style() & SS_TYPEMASK) == SS_CENTER ? gfx::DT_CENTER
                                                                      : gfx::DT_LEFT;
  // Tabs become blanks beforehand, as the flags do not ask the renderer to expand them.
  context.Text(rect, ExpandTabs(label.Text()), align | gfx::DT_WORDBREAK, label.Enabled());
}

void PaintUpDown(PaintContext& context, const Window& control) {
  const gfx::Rect rect = context.Place(control);
  gfx::ClipScope clip(context.canvas, rect);
  // The lower button takes the odd pixel: a height of 21 gives 10 above and 11 below. Each arrow
  // is centred in the face its button returns.
  const int middle = rect.top + rect.Height() / 2;
  const gfx::Rgb arrow = gfx::SysColor(control.Enabled() ? gfx::COLOR_BTNTEXT : gfx::COLOR_GRAYTEXT);
  DrawArrow(context.canvas, gfx::DrawPushButton(context.canvas, {rect.left, rect.top, rect.right, middle}), true,
            arrow);
  DrawArrow(context.canvas, gfx::DrawPushButton(context.canvas, {rect.left, middle, rect.right, rect.bottom}), false,
            arrow);
}

}  // namespace zl::posix::ui
