// The port's drawing calls, into the pictures of the dialogs.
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

constexpr UINT kGdiError = 0xFFFFFFFF;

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
  return colours != nullptr ? static_cast<UINT>(colours->size()) : 0;
}

bool HeadlessUi::DeletePalette(HPALETTE palette) { return drawing_.DeletePalette(palette); }

bool HeadlessUi::DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) {
  const DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr || windows_.FindAs<DialogWindow>(context->root) == nullptr || packedDib == nullptr)
    return false;
  const gfx::Picture* bitmap = bitmaps_.PictureOf(packedDib, size);
  if (bitmap == nullptr) return false;
  gfx::Picture* canvas = CanvasOf(*context);
  gfx::ClipScope clip(*canvas, context->clip);
  canvas->Blit(*bitmap, context->origin.x + x, context->origin.y + y);
  return true;
}

bool HeadlessUi::DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId, COLORREF transparent) {
  const DeviceContext* context = drawing_.FindDc(dc);
  DWORD size = 0;
  const BYTE* bits = FindBitmapResource(module, bitmapId, &size);
  if (context == nullptr || windows_.FindAs<DialogWindow>(context->root) == nullptr || bits == nullptr) return false;
  const gfx::Picture* bitmap = bitmaps_.PictureOf(bits, size);
  if (bitmap == nullptr) return false;
  gfx::Picture* canvas = CanvasOf(*context);
  gfx::ClipScope clip(*canvas, context->clip);
  canvas->BlitMasked(*bitmap, context->origin.x + x, context->origin.y + y, ToRgb(transparent));
  return true;
}

bool HeadlessUi::DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) {
  const DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr || windows_.FindAs<DialogWindow>(context->root) == nullptr || (points == nullptr && count != 0))
    return false;
  std::vector<gfx::Point> line;
  for (UINT i = 0; i < count; ++i)
    line.push_back({context->origin.x + points[i].x, context->origin.y + points[i].y});
  gfx::Picture* canvas = CanvasOf(*context);
  gfx::ClipScope clip(*canvas, context->clip);
  canvas->Polyline(line, ToRgb(colour));
  return true;
}

void HeadlessUi::Paint(HWND dialog) {
  auto* window = windows_.FindAs<DialogWindow>(dialog);
  if (window == nullptr) return;
  WindowManager::Scope scope(windows_);
  // Cleared first: the owner-drawn controls' WM_DRAWITEM draws into this same picture.
  window->SetPictureOutdated(false);
  PaintDialog(*this, *window);
}

gfx::Picture* HeadlessUi::CurrentCanvas(HWND dialog) {
  auto* window = windows_.FindAs<DialogWindow>(dialog);
  if (window == nullptr) return nullptr;
  if (window->PictureOutdated()) Paint(dialog);
  return &window->Canvas();
}

// What a drawing call draws on is the screen as it stands: a dialog the message loop left
// outdated is painted before, as the loop would have painted it, so that the drawing lands
// on top and is not painted over later. The root was checked to be a dialog.
gfx::Picture* HeadlessUi::CanvasOf(const DeviceContext& context) {
  auto* dialog = windows_.FindAs<DialogWindow>(context.root);
  if (dialog->PictureOutdated())
    Paint(context.root);
  else
    PrepareCanvas(*dialog);
  return &dialog->Canvas();
}

}  // namespace zl::posix::ui
