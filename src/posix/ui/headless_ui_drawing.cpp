// The port's drawing calls, into the pictures of the dialogs.
#include <utility>
#include <vector>

#include "posix/last_error.h"
#include "posix/ui/dialog_window.h"
#include "posix/ui/gfx/sys_colors.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/painter.h"
#include "posix/ui/ui_errors.h"
#include "posix/ui/window_geometry.h"

namespace zl::posix::ui {
namespace {

// RealizePalette answers this for an unknown device context, as 0 already means that no palette
// was found.
constexpr UINT kGdiError = 0xFFFFFFFF;
// The 257th kept drawing makes Draw bring the picture up to date.
constexpr std::size_t kMostDeferredDrawings = 256;

// A COLORREF holds red in its lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
gfx::Rgb ToRgb(COLORREF colour) {
  return {static_cast<uint8_t>(colour & 0xFF), static_cast<uint8_t>((colour >> 8) & 0xFF),
          static_cast<uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace

HDC HeadlessUi::WindowDc(HWND window) {
  const HWND root = windows_.PaintRoot(window);
  auto* dialog = windows_.FindAs<DialogWindow>(root);
  if (dialog == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  const gfx::Point rootOrigin = ClientOrigin(windows_, root);
  const gfx::Point origin = ClientOrigin(windows_, window);
  UiRect client;
  ClientRect(window, &client);
  DeviceContext context;
  context.window = window;
  context.root = root;
  // Drawing goes into the root dialog's picture, so the window's place is taken relative to the
  // root. With the root's client area at (100, 50) and the window's at (130, 90), the origin is
  // (30, 40); a client area 80 wide and 20 high is then clipped to 30..110 across and 40..60 down.
  context.origin = {origin.x - rootOrigin.x, origin.y - rootOrigin.y};
  context.clip = gfx::Rect{0, 0, client.right, client.bottom}.Offset(context.origin.x, context.origin.y);
  return drawing_.OpenDc(context);
}

bool HeadlessUi::ReleaseDc(HWND window, HDC dc) { return drawing_.ReleaseDc(window, dc); }

COLORREF HeadlessUi::SystemColour(INT index) {
  const gfx::Rgb colour = gfx::SysColor(index);
  return MakeColour(colour.r, colour.g, colour.b);
}

HPALETTE HeadlessUi::CreatePaletteOf(const UiPaletteEntry* entries, WORD count) {
  if (entries == nullptr || count == 0) return nullptr;
  std::vector<gfx::Rgb> colours;
  for (WORD i = 0; i < count; ++i) colours.push_back({entries[i].red, entries[i].green, entries[i].blue});
  return drawing_.CreatePalette(std::move(colours));
}

HPALETTE HeadlessUi::SelectPalette(HDC dc, HPALETTE palette) { return drawing_.SelectPalette(dc, palette); }

UINT HeadlessUi::RealizePalette(HDC dc) {
  const DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr) return kGdiError;
  // The pictures hold true colours: every entry of a logical palette maps to itself.
  const std::vector<gfx::Rgb>* colours = drawing_.FindPalette(context->palette);
  // Answers the number of entries, or 0 when the context's palette is not found.
  return colours != nullptr ? static_cast<UINT>(colours->size()) : 0;
}

bool HeadlessUi::DeletePalette(HPALETTE palette) { return drawing_.DeletePalette(palette); }

bool HeadlessUi::DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) {
  const DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr || windows_.FindAs<DialogWindow>(context->root) == nullptr || packedDib == nullptr)
    return false;
  const auto bitmap = bitmaps_.PictureOf(packedDib, size);
  if (bitmap == nullptr) return false;
  const gfx::Point at{context->origin.x + x, context->origin.y + y};
  // The drawing may run long after this call, when the context may be released, so it captures the
  // bitmap and the finished position instead of the context. True therefore means accepted, not
  // yet drawn.
  Draw(*context, [bitmap, at](gfx::Picture& canvas) { canvas.Blit(*bitmap, at.x, at.y); });
  return true;
}

bool HeadlessUi::DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId, COLORREF transparent) {
  const DeviceContext* context = drawing_.FindDc(dc);
  DWORD size = 0;
  // Looked up before the context is checked; a missing bitmap sets the last error there.
  const BYTE* bits = FindBitmapResource(module, bitmapId, &size);
  if (context == nullptr || windows_.FindAs<DialogWindow>(context->root) == nullptr || bits == nullptr) return false;
  const auto bitmap = bitmaps_.PictureOf(bits, size);
  if (bitmap == nullptr) return false;
  const gfx::Point at{context->origin.x + x, context->origin.y + y};
  Draw(*context,
       [bitmap, at, key = ToRgb(transparent)](gfx::Picture& canvas) { canvas.BlitMasked(*bitmap, at.x, at.y, key); });
  return true;
}

bool HeadlessUi::DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) {
  const DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr || windows_.FindAs<DialogWindow>(context->root) == nullptr ||
      (points == nullptr && count != 0))
    return false;
  std::vector<gfx::Point> line;
  // Window coordinates become picture coordinates: with origin (30, 40), the point (5, 6) is kept
  // as (35, 46). A count of 0 passes even with null points.
  for (UINT i = 0; i < count; ++i) line.push_back({context->origin.x + points[i].x, context->origin.y + points[i].y});
  Draw(*context, [line = std::move(line), pen = ToRgb(colour)](gfx::Picture& canvas) { canvas.Polyline(line, pen); });
  return true;
}

void HeadlessUi::Paint(HWND dialog) {
  auto* window = windows_.FindAs<DialogWindow>(dialog);
  if (window == nullptr) return;
  window->Deferred().Clear();  // painted over
  PaintNow(*window);
}

// Paints afresh if the picture is outdated, then replays the kept drawings last, so that they lie
// on top. The picture belongs to the dialog, so the pointer must not be used after the dialog is
// gone.
gfx::Picture* HeadlessUi::CurrentCanvas(HWND dialog) {
  auto* window = windows_.FindAs<DialogWindow>(dialog);
  if (window == nullptr) return nullptr;
  if (window->PictureOutdated())
    PaintNow(*window);
  else
    PrepareCanvas(*window);
  window->Deferred().ReplayOnto(window->Canvas());
  return &window->Canvas();
}

void HeadlessUi::PaintNow(DialogWindow& dialog) {
  WindowManager::Scope scope(windows_);
  // Cleared before painting, so that a mark set by a handler during the painting is not lost.
  dialog.SetPictureOutdated(false);
  dialog.SetPainting(true);  // the owner-drawn controls' WM_DRAWITEM draws into the picture
  PaintDialog(*this, dialog);
  dialog.SetPainting(false);
}

void HeadlessUi::Draw(const DeviceContext& context, DeferredDrawing::Operation draw) {
  // The result is used unchecked: callers must first make sure that the context's root is a
  // dialog, as the drawing calls above do.
  auto* dialog = windows_.FindAs<DialogWindow>(context.root);
  if (dialog->Painting()) {
    gfx::ClipScope clip(dialog->Canvas(), context.clip);
    draw(dialog->Canvas());
    return;
  }
  // The clip is stored with the drawing, as the context may be gone when it is replayed.
  dialog->Deferred().Add(context.clip, std::move(draw));
  // A dialog drawn on again and again without being looked at keeps a bounded list.
  if (dialog->Deferred().Size() > kMostDeferredDrawings) CurrentCanvas(context.root);
}

}  // namespace zl::posix::ui
