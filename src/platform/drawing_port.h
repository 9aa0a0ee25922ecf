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

// What a paint of a window works with, laid out as the system's PAINTSTRUCT.
struct UiPaint {
  HDC dc = nullptr;
  BOOL erase = 0;  // the background still needs erasing
  UiRect area;     // the part of the client area to draw
  BOOL restore = 0;
  BOOL incrementalUpdate = 0;
  BYTE reserved[32] = {};
};

// GetClipBox's answers.
inline constexpr INT kRegionError = 0;
inline constexpr INT kNullRegion = 1;
inline constexpr INT kSimpleRegion = 2;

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
  virtual bool DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId, COLORREF transparent) = 0;
  // A one-pixel solid pen of colour, MoveToEx to the first point and LineTo each further
  // point (the last point is not drawn); the DC's pen is restored and the pen deleted.
  virtual bool DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) = 0;

  // BeginPaint: a DC clipped to the window's update area, which from then on counts as
  // drawn; paint->area is that area in client coordinates. EndPaint releases the DC.
  virtual HDC BeginPaint(HWND window, UiPaint* paint) = 0;
  virtual bool EndPaint(HWND window, const UiPaint* paint) = 0;
  // GetClipBox: the smallest rectangle around what dc may draw on, in the window's client
  // coordinates; answers kNullRegion, kSimpleRegion or kRegionError.
  virtual INT ClipBox(HDC dc, UiRect* rect) = 0;
  // InvalidateRect: adds rect (the whole client area when null) to the window's update
  // area, so that the window is sent WM_PAINT; erase asks for the background first.
  virtual bool InvalidateRect(HWND window, const UiRect* rect, bool erase) = 0;

 protected:
  ~DrawingPort() = default;
};

}  // namespace zl
