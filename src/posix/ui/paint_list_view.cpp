// List views in report view, in the classic theme.
#include "interface/window_styles.h"
#include "posix/ui/controls/list_view.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/paint_context.h"

namespace zl::posix::ui {
namespace {

constexpr int kLabelMargin = 2;
constexpr int kSubItemMargin = 6;

}  // namespace

void PaintListView(PaintContext& context, const Window& control) {
  // Needs a ListViewControl, as PaintControl makes sure; the cast itself checks nothing.
  const auto& list = static_cast<const ListViewControl&>(control);
  const gfx::Rect rect = context.Place(list);
  gfx::ClipScope clip(context.canvas, rect);
  const gfx::Rect inside = gfx::DrawClientEdge(context.canvas, rect, list.Enabled());
  // The second clip keeps headers and rows off the border. The loops below rely on it, as they
  // draw every column and row even when these run past the view.
  gfx::ClipScope insideClip(context.canvas, inside);
  const bool focused = context.Focused(list);
  const int headerHeight = context.LineHeight() + 5;
  const int rowHeight = context.LineHeight() + 2;
  const unsigned flags = gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX;

  // The header: one raised button per column, then an empty one to the right edge.
  int x = inside.left;
  for (const auto& column : list.Columns()) {
    const gfx::Rect item{x, inside.top, x + column.width, inside.top + headerHeight};
    context.canvas.FillRect(item, gfx::SysColor(gfx::COLOR_BTNFACE));
    const gfx::Rect face = gfx::Edge(context.canvas, item, gfx::EDGE_RAISED, gfx::BF_RECT | gfx::BF_SOFT);
    context.Text({face.left + kSubItemMargin - 2, face.top, face.right, face.bottom}, column.text, flags,
                 list.Enabled(), gfx::SysColor(gfx::COLOR_BTNTEXT));
    x = item.right;
  }
  // Nothing is left to fill when the columns reach or pass the right edge.
  if (x < inside.right) {
    const gfx::Rect rest{x, inside.top, inside.right, inside.top + headerHeight};
    context.canvas.FillRect(rest, gfx::SysColor(gfx::COLOR_BTNFACE));
    gfx::Edge(context.canvas, rest, gfx::EDGE_RAISED, gfx::BF_RECT | gfx::BF_SOFT);
  }

  const bool fullRow = (list.ExtendedStyle() & LVS_EX_FULLROWSELECT) != 0;
  // Without the focus, a selection shows only under LVS_SHOWSELALWAYS, and then in the button
  // colour with ordinary text instead of the highlight colours.
  const bool showSelection = focused || (list.Style() & LVS_SHOWSELALWAYS) != 0;
  for (std::size_t row = 0; row < list.Rows().size(); ++row) {
    const auto& entry = list.Rows()[row];
    // Rows follow the header directly. With a line height of 12 the header takes 17 pixels and a
    // row 14, so row 2 starts 17 + 28 = 45 below inside.top.
    const int top = inside.top + headerHeight + static_cast<int>(row) * rowHeight;
    const bool selected = showSelection && (entry.state & LVIS_SELECTED) != 0;
    const gfx::Rgb fill = gfx::SysColor(focused ? gfx::COLOR_HIGHLIGHT : gfx::COLOR_BTNFACE);
    const gfx::Rgb ink = gfx::SysColor(selected && focused ? gfx::COLOR_HIGHLIGHTTEXT : gfx::COLOR_WINDOWTEXT);
    int left = inside.left;
    for (std::size_t column = 0; column < list.Columns().size(); ++column) {
      const int width = list.Columns()[column].width;
      // A row may have fewer cells than there are columns; the missing ones count as empty text.
      const WString text = column < entry.cells.size() ? entry.cells[column] : WString();
      const int margin = column == 0 ? kLabelMargin : kSubItemMargin;
      const bool highlighted = selected && (fullRow || column == 0);
      // Without full-row selection only the first column is highlighted, and only around its text:
      // at left 0, a text 40 wide is filled from 0 to 44, a margin of 2 on each side. With it,
      // each cell fills its column, and the fills join into one bar.
      const int highlightRight = fullRow ? left + width : left + margin + context.TextWidth(text) + kLabelMargin;
      if (highlighted) context.canvas.FillRect(left, top, highlightRight, top + rowHeight, fill);
      // Drawn after the fill, which would otherwise cover it. The text ends 2 pixels before the
      // next column.
      context.Text({left + margin, top, left + width - 2, top + rowHeight}, text, flags, list.Enabled(),
                   highlighted ? ink : gfx::SysColor(gfx::COLOR_WINDOWTEXT));
      left += width;
    }
    // After the cell loop left is the right end of the last column, so the focus rectangle spans
    // all columns, whatever part of the row is highlighted.
    if (focused && (entry.state & LVIS_FOCUSED) != 0)
      gfx::DrawFocusRect(context.canvas, {inside.left, top, left, top + rowHeight});
  }
}

}  // namespace zl::posix::ui
