// Drawing on a window through gdi32: device contexts, palettes, DIBs, bitmaps with a
// transparent colour and pen lines.
#include "win32/win32_ui.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "win32/win32_handles.h"

namespace zl::win32 {
namespace {

// Where the pixels of a packed DIB start, past its header, its colour masks and its colour
// table; 0 when the header does not fit the bytes or the table runs past them.
DWORD PixelsOffset(const BITMAPINFOHEADER& header, DWORD size) {
  if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > size) return 0;
  DWORD colours = header.biClrUsed;
  if (colours == 0 && header.biBitCount <= 8) colours = 1u << header.biBitCount;
  if (colours > 256 && header.biBitCount <= 8) return 0;
  // A bare information header is followed by the three masks of a bit-field DIB.
  const DWORD masks = header.biCompression == BI_BITFIELDS && header.biSize == sizeof(BITMAPINFOHEADER) ? 3 : 0;
  const unsigned long long offset = header.biSize + (masks + static_cast<unsigned long long>(colours)) * 4;
  return offset < size ? static_cast<DWORD>(offset) : 0;
}

// A memory DC compatible with dc, with `bitmap` selected while it lives.
class MemoryDc {
 public:
  MemoryDc(::HDC dc, HBITMAP bitmap) : dc_(CreateCompatibleDC(dc)) {
    if (dc_ != nullptr) previous_ = SelectObject(dc_, bitmap);
  }
  ~MemoryDc() {
    if (dc_ == nullptr) return;
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  ::HDC Get() const { return dc_; }

 private:
  ::HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

// A GDI object deleted when it goes out of scope.
template <typename Handle>
class GdiObject {
 public:
  explicit GdiObject(Handle handle) : handle_(handle) {}
  ~GdiObject() {
    if (handle_ != nullptr) DeleteObject(handle_);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  Handle Get() const { return handle_; }

 private:
  Handle handle_;
};

// Colour-to-monochrome and monochrome-to-colour blits map through a DC's background colour
// (the 1 bits) and text colour (the 0 bits); this sets them for a while.
class BlitColours {
 public:
  BlitColours(::HDC dc, COLORREF background, COLORREF text)
      : dc_(dc), background_(SetBkColor(dc, background)), text_(SetTextColor(dc, text)) {}
  ~BlitColours() {
    SetBkColor(dc_, background_);
    SetTextColor(dc_, text_);
  }
  BlitColours(const BlitColours&) = delete;
  BlitColours& operator=(const BlitColours&) = delete;

 private:
  ::HDC dc_;
  COLORREF background_;
  COLORREF text_;
};

constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;
// Destination AND NOT source.
constexpr DWORD kDestinationAndNotSource = 0x00220326;

}  // namespace

HDC Win32Drawing::WindowDc(HWND window) { return GetDC(As<::HWND>(window)); }

bool Win32Drawing::ReleaseDc(HWND window, HDC dc) { return ReleaseDC(As<::HWND>(window), As<::HDC>(dc)) != 0; }

COLORREF Win32Drawing::SystemColour(INT index) { return GetSysColor(index); }

HPALETTE Win32Drawing::CreatePaletteOf(const UiPaletteEntry* entries, WORD count) {
  if (entries == nullptr || count == 0) return nullptr;
  // LOGPALETTE declares one entry and is allocated with room for all of them.
  std::vector<BYTE> storage(sizeof(LOGPALETTE) + (count - 1) * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = count;
  static_assert(sizeof(UiPaletteEntry) == sizeof(PALETTEENTRY));
  std::memcpy(palette->palPalEntry, entries, count * sizeof(PALETTEENTRY));
  return CreatePalette(palette);
}

HPALETTE Win32Drawing::SelectPalette(HDC dc, HPALETTE palette) {
  return ::SelectPalette(As<::HDC>(dc), As<::HPALETTE>(palette), FALSE);
}

UINT Win32Drawing::RealizePalette(HDC dc) { return ::RealizePalette(As<::HDC>(dc)); }

bool Win32Drawing::DeletePalette(HPALETTE palette) { return DeleteObject(As<::HPALETTE>(palette)) != FALSE; }

bool Win32Drawing::DrawDib(HDC dc, LONG x, LONG y, const BYTE* packedDib, DWORD size) {
  if (packedDib == nullptr || size < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER header;
  std::memcpy(&header, packedDib, sizeof header);
  const DWORD offset = PixelsOffset(header, size);
  if (offset == 0 || header.biWidth <= 0 || header.biHeight == 0) return false;
  const DWORD rows = static_cast<DWORD>(std::abs(header.biHeight));
  const auto* info = reinterpret_cast<const BITMAPINFO*>(packedDib);
  return SetDIBitsToDevice(As<::HDC>(dc), x, y, static_cast<DWORD>(header.biWidth), rows, 0, 0, 0, rows,
                           packedDib + offset, info, DIB_RGB_COLORS) != 0;
}

bool Win32Drawing::DrawTransparentBitmap(HDC dc, LONG x, LONG y, HMODULE module, UINT bitmapId, COLORREF transparent) {
  const ::HDC target = As<::HDC>(dc);
  const GdiObject<HBITMAP> image(LoadBitmapW(As<::HINSTANCE>(module), ResourceName(bitmapId)));
  BITMAP size{};
  if (image.Get() == nullptr || GetObjectW(image.Get(), sizeof size, &size) == 0) return false;
  const int width = size.bmWidth;
  const int height = size.bmHeight;
  const GdiObject<HBITMAP> mask(CreateBitmap(width, height, 1, 1, nullptr));
  if (mask.Get() == nullptr) return false;
  const MemoryDc imageDc(target, image.Get());
  const MemoryDc maskDc(target, mask.Get());
  if (imageDc.Get() == nullptr || maskDc.Get() == nullptr) return false;

  // The mask: white where the image has the transparent colour, black elsewhere.
  {
    const BlitColours colours(imageDc.Get(), transparent, kBlack);
    BitBlt(maskDc.Get(), 0, 0, width, height, imageDc.Get(), 0, 0, SRCCOPY);
  }
  // The image with its transparent pixels black, so that ORing it on adds nothing there.
  {
    const BlitColours colours(imageDc.Get(), kWhite, kBlack);
    BitBlt(imageDc.Get(), 0, 0, width, height, maskDc.Get(), 0, 0, kDestinationAndNotSource);
  }
  // The device keeps its pixels under the white of the mask and turns black elsewhere,
  // then gets the image ORed on.
  const BlitColours colours(target, kWhite, kBlack);
  return BitBlt(target, x, y, width, height, maskDc.Get(), 0, 0, SRCAND) != FALSE &&
         BitBlt(target, x, y, width, height, imageDc.Get(), 0, 0, SRCPAINT) != FALSE;
}

bool Win32Drawing::DrawPolyline(HDC dc, COLORREF colour, const UiPoint* points, UINT count) {
  if (points == nullptr && count != 0) return false;
  const ::HDC target = As<::HDC>(dc);
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
  if (pen.Get() == nullptr) return false;
  const HGDIOBJ previous = SelectObject(target, pen.Get());
  bool drawn = count == 0 || MoveToEx(target, points[0].x, points[0].y, nullptr) != FALSE;
  for (UINT i = 1; drawn && i < count; ++i) drawn = LineTo(target, points[i].x, points[i].y) != FALSE;
  SelectObject(target, previous);
  return drawn;
}

// The port's paint record is the system's PAINTSTRUCT.
static_assert(sizeof(UiPaint) == sizeof(::PAINTSTRUCT));
static_assert(offsetof(UiPaint, erase) == offsetof(::PAINTSTRUCT, fErase));
static_assert(offsetof(UiPaint, area) == offsetof(::PAINTSTRUCT, rcPaint));
static_assert(offsetof(UiPaint, reserved) == offsetof(::PAINTSTRUCT, rgbReserved));

HDC Win32Drawing::BeginPaint(HWND window, UiPaint* paint) {
  if (paint == nullptr) return nullptr;
  return ::BeginPaint(As<::HWND>(window), reinterpret_cast<::PAINTSTRUCT*>(paint));
}

bool Win32Drawing::EndPaint(HWND window, const UiPaint* paint) {
  return paint != nullptr && ::EndPaint(As<::HWND>(window), reinterpret_cast<const ::PAINTSTRUCT*>(paint)) != FALSE;
}

INT Win32Drawing::ClipBox(HDC dc, UiRect* rect) {
  ::RECT box{};
  if (rect == nullptr) return kRegionError;
  const int region = GetClipBox(As<::HDC>(dc), &box);
  *rect = {box.left, box.top, box.right, box.bottom};
  return region;
}

bool Win32Drawing::InvalidateRect(HWND window, const UiRect* rect, bool erase) {
  if (rect == nullptr) return ::InvalidateRect(As<::HWND>(window), nullptr, erase) != FALSE;
  const ::RECT area{rect->left, rect->top, rect->right, rect->bottom};
  return ::InvalidateRect(As<::HWND>(window), &area, erase) != FALSE;
}

}  // namespace zl::win32
