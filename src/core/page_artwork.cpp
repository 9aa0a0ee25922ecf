/*
 * Paints bitmaps straight onto a dialog at the place of one of its controls. Both drawing
 * functions first turn the control's screen position into client coordinates, then borrow the
 * dialog's device context and give it back at the end. They keep nothing between calls, so the
 * caller has to draw again whenever the dialog is repainted.
 */
#include <optional>

#include "core/dib_palette.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr COLORREF kTransparent = MakeColour(255, 0, 255);
constexpr COLORREF kBlack = MakeColour(0, 0, 0);

// The control's top-left corner in the dialog's client coordinates; nothing for a control
// the dialog lacks.
std::optional<UiPoint> ControlCorner(HWND dialog, INT controlId) {
  UiRect rect;
  if (!Dialogs().WindowRect(Dialogs().DialogItem(dialog, controlId), &rect)) return std::nullopt;
  UiPoint corner{rect.left, rect.top};
  if (!Dialogs().ToClient(dialog, &corner)) return std::nullopt;
  return corner;
}

void Polyline(HDC dc, COLORREF colour, UiPoint a, UiPoint b, UiPoint c) {
  const UiPoint points[] = {a, b, c};
  Drawing().DrawPolyline(dc, colour, points, 3);
}

}  // namespace

void DrawPageLogo(HWND dialog, HMODULE module, INT controlId, UINT bitmapId) {
  const auto corner = ControlCorner(dialog, controlId);
  if (!corner) return;
  const HDC dc = Drawing().WindowDc(dialog);
  if (dc == nullptr) return;
  Drawing().DrawTransparentBitmap(dc, corner->x, corner->y, module, bitmapId, kTransparent);
  Drawing().ReleaseDc(dialog, dc);
}

void DrawPreviewBitmap(HWND dialog, HMODULE module, UINT bitmapId, INT controlId) {
  DWORD size = 0;
  const BYTE* dib = Resources().FindBitmapResource(module, bitmapId, &size);
  const auto layout = ReadDibLayout(dib, size);  // a missing bitmap leaves the control blank
  const auto corner = ControlCorner(dialog, controlId);
  // Leaving before the device context is taken means there is nothing to release.
  if (!layout || !corner) return;
  const HDC dc = Drawing().WindowDc(dialog);
  if (dc == nullptr) return;

  HPALETTE palette = nullptr;
  HPALETTE previous = nullptr;
  // A bitmap without a colour table skips this, and palette stays null, which also skips the
  // restoring below.
  if (!layout->colours.empty()) {
    palette = Drawing().CreatePaletteOf(layout->colours.data(), static_cast<WORD>(layout->colours.size()));
    previous = Drawing().SelectPalette(dc, palette);
    Drawing().RealizePalette(dc);
  }
  const LONG x = corner->x;
  const LONG y = corner->y;
  const LONG w = layout->width;
  const LONG h = layout->height;
  Drawing().DrawDib(dc, x + 2, y + 2, dib, size);
  // With the corner at (10, 20) and a 100 by 50 picture drawn from (12, 22), this line runs (11,
  // 71), (11, 21), (112, 21), and the shadow line (10, 72), (10, 20), (113, 20).
  Polyline(dc, kBlack, {x + 1, y + h + 1}, {x + 1, y + 1}, {x + w + 2, y + 1});
  Polyline(dc, Drawing().SystemColour(COLOR_BTNSHADOW), {x, y + h + 2}, {x, y}, {x + w + 3, y});
  Polyline(dc, Drawing().SystemColour(COLOR_BTNHIGHLIGHT), {x + w + 3, y}, {x + w + 3, y + h + 3}, {x, y + h + 3});
  if (palette != nullptr) {
    // The previous palette goes back first, since a palette must not be deleted while it is
    // selected into a device context.
    Drawing().SelectPalette(dc, previous);
    Drawing().DeletePalette(palette);
  }
  Drawing().ReleaseDc(dialog, dc);
}

}  // namespace zl
