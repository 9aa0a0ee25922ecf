/*
 * Draws a dialog's client area into the canvas the dialog keeps and, for a pop-up, composes a
 * larger picture with frame and caption around it. RenderDialog calls ui.Paint before it takes the
 * canvas. PaintDialog sizes and clears the canvas, then passes the visible children to
 * PaintControl, which picks a painter by run-time type and goes on into their own children. The
 * painters work through PaintContext, which maps screen positions to the canvas and shares one
 * font; without a font text is left out, but lines keep a height.
 */
#include "posix/ui/painter.h"

#include <algorithm>

#include "interface/window_styles.h"
#include "posix/ui/controls/button.h"
#include "posix/ui/controls/combo_box.h"
#include "posix/ui/controls/edit.h"
#include "posix/ui/controls/list_box.h"
#include "posix/ui/controls/list_view.h"
#include "posix/ui/controls/static_control.h"
#include "posix/ui/controls/up_down.h"
#include "posix/ui/dialog_window.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/paint_context.h"
#include "posix/ui/window_geometry.h"

namespace zl::posix::ui {
namespace {

using gfx::SysColor;

constexpr int kCaptionButtonWidth = 16;
constexpr int kCaptionButtonHeight = 14;

// WM_DRAWITEM for an owner-drawn button, with a device context on the button.
void AskOwnerToDraw(HeadlessUi& ui, const Window& control) {
  // The device context and item last only for this call, so the owner must draw before Send
  // returns.
  const HDC dc = ui.WindowDc(control.Handle());
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(control.Id());
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = (control.Enabled() ? 0 : ODS_DISABLED) | (ui.Focus() == control.Handle() ? ODS_FOCUS : 0);
  item.hwndItem = control.Handle();
  item.hDC = dc;
  // Starts at 0, 0 because the device context lies on the button, not on the dialog.
  item.rcItem = {0, 0, control.Rect().Width(), control.Rect().Height()};
  ui.Send(control.ParentHandle(), WM_DRAWITEM, static_cast<WPARAM>(control.Id()), reinterpret_cast<LPARAM>(&item));
  ui.ReleaseDc(control.Handle(), dc);
}

void PaintCaption(gfx::Picture& picture, const DialogWindow& dialog) {
  const int width = picture.Width();
  const gfx::Rect bar{kDialogFrame, kDialogFrame, width - kDialogFrame, kDialogFrame + kCaptionHeight - 1};
  const gfx::Rgb from = SysColor(gfx::COLOR_ACTIVECAPTION);
  const gfx::Rgb to = SysColor(gfx::COLOR_GRADIENTACTIVECAPTION);
  for (int x = bar.left; x < bar.right; ++x) {
    // Dividing by the width less one lets the last column reach the end colour exactly; the
    // minimum of 1 avoids a division by zero on a bar one pixel wide.
    const int span = std::max(1, bar.Width() - 1);
    // Computed as int, so a falling channel works too: from 200 to 100 over a span of 10, step 5
    // gives 200 - 50 = 150.
    const auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * (x - bar.left) / span); };
    picture.FillRect(x, bar.top, x + 1, bar.bottom, {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
  }
  // Caption buttons from the right: close, then context help.
  gfx::Rect button{bar.right - 2 - kCaptionButtonWidth, bar.top + 2, bar.right - 2, bar.top + 2 + kCaptionButtonHeight};
  // Listed from right to left, the order in which the loop places them. A missing close button
  // lets the help button take its place.
  std::vector<const char16_t*> glyphs;
  if ((dialog.Style() & WS_SYSMENU) != 0) glyphs.push_back(u"×");
  if ((dialog.ExStyle() & WS_EX_CONTEXTHELP) != 0) glyphs.push_back(u"?");
  int textRight = bar.right;
  for (const char16_t* glyph : glyphs) {
    const gfx::Rect face = gfx::DrawPushButton(picture, button);
    if (const gfx::TextRenderer* font = DialogFont())
      font->DrawInRect(picture, face, glyph, gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX,
                       SysColor(gfx::COLOR_BTNTEXT));
    // Keeps the title clear of the buttons. With bar.right 300 the first button covers 282 to 298
    // and the second 264 to 280, so the title ends at 262; with no buttons it may run to 300.
    textRight = button.left - 2;
    button = button.Offset(-(kCaptionButtonWidth + 2), 0);
  }
  if (const gfx::TextRenderer* font = DialogFont()) {
    // The caption is bold: the text twice, one pixel apart.
    const gfx::Rect text{bar.left + 3, bar.top, textRight, bar.bottom};
    const unsigned flags = gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX;
    font->DrawInRect(picture, text, dialog.Text(), flags, SysColor(gfx::COLOR_CAPTIONTEXT));
    font->DrawInRect(picture, text.Offset(1, 0), dialog.Text(), flags, SysColor(gfx::COLOR_CAPTIONTEXT));
  }
}

}  // namespace

bool PrepareCanvas(DialogWindow& dialog) {
  const Insets insets = NonClientInsets(dialog);
  // A window smaller than its frame gets an empty canvas, not a negative size.
  const int width = std::max(0, dialog.Rect().Width() - insets.left - insets.right);
  const int height = std::max(0, dialog.Rect().Height() - insets.top - insets.bottom);
  // With the size unchanged the old picture stays, contents included, and the caller has to clear
  // it.
  if (dialog.Canvas().Width() == width && dialog.Canvas().Height() == height) return false;
  dialog.Canvas() = gfx::Picture(width, height, SysColor(gfx::COLOR_BTNFACE));
  return true;
}

void PaintDialog(HeadlessUi& ui, DialogWindow& dialog) {
  const bool fresh = PrepareCanvas(dialog);
  gfx::Picture& canvas = dialog.Canvas();
  // The canvas is kept between paints, so a clip still set on it would cut the background fill and
  // the controls.
  canvas.ResetClip();
  if (!fresh) canvas.FillRect(canvas.Bounds(), SysColor(gfx::COLOR_BTNFACE));
  PaintContext context{ui, canvas, ClientOrigin(ui.Windows(), dialog.Handle())};
  const std::vector<HWND> children = dialog.Children();
  const auto isGroupBox = [&](HWND child) {
    const auto* button = ui.Windows().FindAs<ButtonControl>(child);
    return button != nullptr && button->Kind() == BS_GROUPBOX;
  };
  // Each pass keeps the order of the children: edit, group box, button are painted as group box,
  // edit, button.
  for (const bool groupBoxes : {true, false}) {
    for (HWND child : children) {
      // Looked up at its turn, since WM_DRAWITEM runs the owner's code in between; a handle
      // without a window is skipped.
      Window* control = ui.Windows().Find(child);
      if (control == nullptr || !control->VisibleFlag() || isGroupBox(child) != groupBoxes) continue;
      PaintControl(context, *control);
    }
  }
}

// Picks the painter by dynamic_cast, which is what makes the unchecked casts in the painters
// valid. A control of no listed type draws nothing itself, but its children are still painted.
void PaintControl(PaintContext& context, Window& control) {
  if (const auto* button = dynamic_cast<const ButtonControl*>(&control)) {
    if (button->Kind() == BS_OWNERDRAW)
      AskOwnerToDraw(context.ui, control);
    else
      PaintButton(context, control);
  } else if (dynamic_cast<const StaticControl*>(&control) != nullptr) {
    PaintStatic(context, control);
  } else if (dynamic_cast<const EditControl*>(&control) != nullptr) {
    PaintEdit(context, control);
  } else if (dynamic_cast<const ComboBoxControl*>(&control) != nullptr) {
    PaintComboBox(context, control);
  } else if (dynamic_cast<const ListBoxControl*>(&control) != nullptr) {
    PaintListBox(context, control);
  } else if (dynamic_cast<const ListViewControl*>(&control) != nullptr) {
    PaintListView(context, control);
  } else if (dynamic_cast<const UpDownControl*>(&control) != nullptr) {
    PaintUpDown(context, control);
  }
  // Children come after their parent so that they lie on top of it.
  const std::vector<HWND> children = control.Children();  // a combo box's edit field
  for (HWND child : children)
    if (Window* inner = context.ui.Windows().Find(child); inner != nullptr && inner->VisibleFlag())
      PaintControl(context, *inner);
}

gfx::Picture RenderDialog(HeadlessUi& ui, HWND handle) {
  auto* dialog = ui.Windows().FindAs<DialogWindow>(handle);
  // A handle that is not a dialog's gives an empty picture.
  if (dialog == nullptr) return {};
  ui.Paint(handle);
  if (dialog->IsChild()) return dialog->Canvas();
  gfx::Picture picture(dialog->Rect().Width(), dialog->Rect().Height(), SysColor(gfx::COLOR_BTNFACE));
  gfx::Edge(picture, picture.Bounds(), gfx::EDGE_RAISED);
  // WS_CAPTION is made of two bits, one of them WS_BORDER, so a test for non-zero would give a
  // caption to a window that has only a border.
  if ((dialog->Style() & WS_CAPTION) == WS_CAPTION) PaintCaption(picture, *dialog);
  const Insets insets = NonClientInsets(*dialog);
  // PrepareCanvas took these same insets off the window's size, so the canvas fits the space
  // inside the frame.
  picture.Blit(dialog->Canvas(), insets.left, insets.top);
  return picture;
}

// ---- Shared by the control painters --------------------------------------------------------

gfx::Rect PaintContext::Place(const Window& window) const {
  // A control at 130, 90 on the screen, with the picture's origin at 100, 60, lies at 30, 30 in
  // the picture.
  const gfx::Rect screen = ScreenRect(ui.Windows(), window.Handle());
  return screen.Offset(-rootOrigin.x, -rootOrigin.y);
}

bool PaintContext::Focused(const Window& window) const { return ui.Focus() == window.Handle(); }

void PaintContext::Text(const gfx::Rect& rect, WStringView text, unsigned flags, bool enabled, gfx::Rgb colour) const {
  if (text.empty()) return;  // no font wanted, so none is looked for
  const gfx::TextRenderer* font = DialogFont();
  if (font == nullptr) return;
  if (enabled)
    font->DrawInRect(canvas, rect, text, flags, colour);
  else
    font->DrawDisabledInRect(canvas, rect, text, flags);
}

int PaintContext::TextWidth(WStringView text) const {
  const gfx::TextRenderer* font = DialogFont();
  return font != nullptr ? font->Measure(text).width : 0;
}

int PaintContext::LineHeight() const {
  const gfx::TextRenderer* font = DialogFont();
  return font != nullptr ? font->LineHeight() : gfx::kDialogFontPixels;
}

const gfx::TextRenderer* DialogFont() {
  // Runs once, at the first call. A failed attempt is kept as well, so a missing font is not
  // searched for again.
  static const std::optional<gfx::TextRenderer> font = [] {
    std::string error;
    return gfx::TextRenderer::Open(&error);
  }();
  return font ? &*font : nullptr;
}

WString ExpandTabs(WStringView text) {
  constexpr std::size_t kTabStop = 8;
  WString out;
  std::size_t column = 0;
  for (WCHAR c : text) {
    if (c == u'\t') {
      // The test comes after the blank, so a tab gives at least one: after "ab" it adds six, and
      // at column 8 it adds eight to reach 16.
      do {
        out += u' ';
        ++column;
      } while (column % kTabStop != 0);
    } else {
      out += c;
      // Tab stops count from the start of each line.
      column = c == u'\n' ? 0 : column + 1;
    }
  }
  return out;
}

void DrawArrow(gfx::Picture& canvas, const gfx::Rect& rect, bool up, gfx::Rgb colour) {
  constexpr int kRows = 4;
  const int centreX = rect.left + rect.Width() / 2;
  const int top = rect.top + (rect.Height() - kRows) / 2;
  for (int row = 0; row < kRows; ++row) {
    // A row is 2 * half + 1 pixels wide, so the tip is one pixel and the rows stay symmetrical.
    // Pointing up they are 1, 3, 5 and 7 wide from the top, pointing down the reverse.
    const int half = up ? row : kRows - 1 - row;
    canvas.FillRect(centreX - half - 1, top + row, centreX + half, top + row + 1, colour);
  }
}

}  // namespace zl::posix::ui
