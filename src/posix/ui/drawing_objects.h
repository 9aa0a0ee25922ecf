// The device contexts and palettes of the drawing calls: a device context draws into the
// picture of the dialog that shows its window, at that window's place and clipped to it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "interface/win_types.h"
#include "posix/ui/gfx/geometry.h"
#include "posix/ui/gfx/rgb.h"

namespace zl::posix::ui {

struct DeviceContext {
  HWND window = nullptr;
  HWND root = nullptr;  // the dialog whose picture it draws into
  gfx::Point origin;    // the window's client origin in that picture
  gfx::Rect clip;       // the window's client area in that picture
  HPALETTE palette = nullptr;
};

class DrawingObjects {
 public:
  DrawingObjects();

  HDC OpenDc(const DeviceContext& context);
  DeviceContext* FindDc(HDC dc);
  // ReleaseDC: false for a DC not open for that window.
  bool ReleaseDc(HWND window, HDC dc);

  HPALETTE CreatePalette(std::vector<gfx::Rgb> colours);
  const std::vector<gfx::Rgb>* FindPalette(HPALETTE palette) const;
  // SelectPalette: answers the palette it replaces (a new DC holds the default palette);
  // null for an unknown DC or palette.
  HPALETTE SelectPalette(HDC dc, HPALETTE palette);
  // DeleteObject: false for an unknown palette, the default one, or one still selected
  // into a DC.
  bool DeletePalette(HPALETTE palette);

  // DCs not released and palettes not deleted.
  std::size_t LiveObjects() const { return dcs_.size() + palettes_.size(); }

 private:
  void* NextHandle();

  std::map<HDC, DeviceContext> dcs_;
  std::map<HPALETTE, std::vector<gfx::Rgb>> palettes_;
  HPALETTE defaultPalette_;
  ULONG_PTR next_ = 0x20000;
};

}  // namespace zl::posix::ui
