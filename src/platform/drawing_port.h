// Drawing on a window: device contexts, palettes, bitmaps and lines for the page artwork.
// Kept apart because only the artwork needs it and the headless toolkit draws into an
// in-memory picture. Each operation has the semantics of the Windows function named
// beside it.
#pragma once

#include "interface/win_types.h"
#include "platform/ui_geometry.h"

namespace zl {

// A palette colour, laid out as the system's PALETTEENTRY.
struct UiPaletteEntry {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
  BYTE flags = 0;
};

class DrawingPort {
 public:
  // GetDC and ReleaseDC.
  virtual HDC WindowDc(HWND window) = 0;
  virtual bool ReleaseDc(HWND window, HDC dc) = 0;
  // GetSysColor.
  virtual COLORREF SystemColour(INT index) = 0;
  // CreatePalette of a LOGPALETTE (version 0x300) holding the entries; SelectPalette(dc,
  // palette, FALSE) answering the palette it replaces; RealizePalette; DeleteObject.
  virtual HPALETTE CreatePaletteOf(const UiPaletteEntry* entries, WORD count) = 0;
  virtual HPALETTE SelectPalette(HDC dc, HPALETTE palette) = 0;
  virtual UINT RealizePalette(HDC dc) = 0;
  virtual bool DeletePalette(HPALETTE palette) = 0;
  // SetDIBitsToDevice with DIB_RGB_COLORS: the whole packed DIB with its top-left corner at
  // (x, y).
  virtual bool DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) = 0;
  // A bitmap resource of module in its own size with its top-left corner at (x, y), every
  // pixel of colour `transparent` leaving the device as it was: a monochrome mask with
  // that colour as background ANDed on, then a copy with the masked pixels black ORed on
  // (LoadBitmapW, memory DCs and BitBlt with SRCAND and SRCPAINT).
  virtual bool DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId,
                                     COLORREF transparent) = 0;
  // A one-pixel solid pen of colour, MoveToEx to the first point and LineTo each further
  // point (the last point is not drawn); the DC's pen is restored and the pen deleted.
  virtual bool DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) = 0;

 protected:
  ~DrawingPort() = default;
};

}  // namespace zl
