/*
 * Hands out handles for device contexts and palettes and keeps the data behind them in two maps. A
 * context names its palette by handle, so the two depend on each other: SelectPalette takes only a
 * known palette, and DeletePalette refuses one that a context still holds.
 */
#include "posix/ui/drawing_objects.h"

namespace zl::posix::ui {

DrawingObjects::DrawingObjects() : defaultPalette_(NextHandle()) {}

void* DrawingObjects::NextHandle() {
  void* handle = reinterpret_cast<void*>(next_);
  next_ += 4;
  return handle;
}

HDC DrawingObjects::OpenDc(const DeviceContext& context) {
  const HDC dc = NextHandle();
  DeviceContext opened = context;
  // A palette set in the caller's context is overridden here.
  opened.palette = defaultPalette_;
  dcs_.emplace(dc, opened);
  return dc;
}

DeviceContext* DrawingObjects::FindDc(HDC dc) {
  const auto it = dcs_.find(dc);
  // The pointer leads into the map: it stays good while other contexts come and go, until this one
  // is released.
  return it == dcs_.end() ? nullptr : &it->second;
}

bool DrawingObjects::ReleaseDc(HWND window, HDC dc) {
  const auto it = dcs_.find(dc);
  if (it == dcs_.end() || it->second.window != window) return false;
  dcs_.erase(it);
  return true;
}

HPALETTE DrawingObjects::CreatePalette(std::vector<gfx::Rgb> colours) {
  const HPALETTE palette = NextHandle();
  palettes_.emplace(palette, std::move(colours));
  return palette;
}

const std::vector<gfx::Rgb>* DrawingObjects::FindPalette(HPALETTE palette) const {
  const auto it = palettes_.find(palette);
  return it == palettes_.end() ? nullptr : &it->second;
}

HPALETTE DrawingObjects::SelectPalette(HDC dc, HPALETTE palette) {
  DeviceContext* context = FindDc(dc);
  // The default palette has no entry in palettes_, hence its separate test.
  if (context == nullptr || (palette != defaultPalette_ && FindPalette(palette) == nullptr)) return nullptr;
  const HPALETTE previous = context->palette;
  context->palette = palette;
  return previous;
}

bool DrawingObjects::DeletePalette(HPALETTE palette) {
  if (palettes_.count(palette) == 0) return false;
  for (const auto& [dc, context] : dcs_)
    if (context.palette == palette) return false;
  palettes_.erase(palette);
  return true;
}

}  // namespace zl::posix::ui
