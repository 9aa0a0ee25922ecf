// Pictures of the real windows, copied from their device context as they show on the
// screen, controls included: a page (a child of the sheet) is its client area, a dialog is
// the whole window with its caption and frame, as the headless toolkit draws them.
#include <optional>
#include <stdexcept>
#include <vector>

#include "host_error.h"
#include "picture_checks.h"
#include "png_writer.h"
#include "replaced_file.h"
#include "win32/win32_handles.h"

namespace zl::host {
namespace {

using win32::As;

// The pages draw a preview two pixels inside the control's corner, within its frame.
constexpr int kFrameWidth = 2;

struct Rgb {
  BYTE r = 0;
  BYTE g = 0;
  BYTE b = 0;
  bool operator==(const Rgb&) const = default;
};

// The colour a bitmap drawn transparently leaves out (the artwork's magenta).
constexpr Rgb kTransparent{255, 0, 255};

// Pixels of a 32-bit top-down DIB, blue, green, red, unused.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<DWORD> bgrx;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb At(int x, int y) const {
    const DWORD pixel = bgrx[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
    return {static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel)};
  }
};

::BITMAPINFO TopDown32(int width, int height) {
  ::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Runs what the thread's message loop would deliver now, the painting included.
void PaintNow(::HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

enum class Area { kClient, kWholeWindow };

// The window's client area, or the whole window with its frame, as it shows now. Copied
// from its device context rather than printed through WM_PRINT: that asks each window to
// print itself, and Wine's default handling leaves the child controls out.
Pixels Capture(::HWND window, Area area) {
  PaintNow(window);
  ::RECT place{};
  if (area == Area::kWholeWindow) {
    GetWindowRect(window, &place);
  } else {
    GetClientRect(window, &place);
  }
  Pixels pixels{place.right - place.left, place.bottom - place.top, {}};
  if (pixels.width <= 0 || pixels.height <= 0) return pixels;
  pixels.bgrx.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  const ::HDC screen = area == Area::kWholeWindow ? GetWindowDC(window) : GetDC(window);
  const ::HDC memory = CreateCompatibleDC(screen);
  const ::HBITMAP bitmap = CreateCompatibleBitmap(screen, pixels.width, pixels.height);
  const ::HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  ::BITMAPINFO info = TopDown32(pixels.width, pixels.height);
  GetDIBits(memory, bitmap, 0, static_cast<::UINT>(pixels.height), pixels.bgrx.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

// The bitmap resource of module as pixels; nothing when it has none that loads.
std::optional<Pixels> LoadBitmapPixels(::HMODULE module, UINT bitmapId) {
  const auto bitmap =
      static_cast<::HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (bitmap == nullptr) return std::nullopt;
  ::BITMAP shape{};
  GetObjectW(bitmap, sizeof shape, &shape);
  Pixels pixels{shape.bmWidth, shape.bmHeight, {}};
  pixels.bgrx.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  ::BITMAPINFO info = TopDown32(pixels.width, pixels.height);
  const ::HDC screen = GetDC(nullptr);
  const int rows =
      GetDIBits(screen, bitmap, 0, static_cast<::UINT>(pixels.height), pixels.bgrx.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);
  if (rows != pixels.height || pixels.width <= 0) return std::nullopt;
  return pixels;
}

[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw std::runtime_error("expected " + expected + ", found " + found);
}

std::string Colour(Rgb colour) {
  std::string text = "(";
  text += std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
  return text;
}

}  // namespace

std::string SaveSnapshot(HWND window, const std::string& file) {
  const ::HWND shown = As<::HWND>(window);
  const bool page = (GetWindowLongW(shown, GWL_STYLE) & WS_CHILD) != 0;
  const Pixels pixels = Capture(shown, page ? Area::kClient : Area::kWholeWindow);
  if (pixels.width <= 0 || pixels.height <= 0) throw HostError("cannot take a snapshot of a window with no area");
  std::vector<std::uint8_t> rgb;
  rgb.reserve(pixels.bgrx.size() * 3);
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      const Rgb pixel = pixels.At(x, y);
      rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
  // The name is UTF-8, as the scenarios give it.
  ReplaceFileWith(Utf8Path(file), EncodePng(pixels.width, pixels.height, rgb));
  return "snapshot: " + file + " (" + std::to_string(pixels.width) + " x " + std::to_string(pixels.height) + " pixels)";
}

std::string CheckControlShowsBitmap(HWND window, INT controlId, HMODULE module, UINT bitmapId) {
  const std::string wanted = "control " + std::to_string(controlId) + " showing bitmap " + std::to_string(bitmapId);
  const ::HWND page = As<::HWND>(window);
  const ::HWND control = GetDlgItem(page, controlId);
  if (control == nullptr) Mismatch(wanted, "no control " + std::to_string(controlId));
  const std::optional<Pixels> bitmap = LoadBitmapPixels(As<::HMODULE>(module), bitmapId);
  if (!bitmap) Mismatch(wanted, "no readable bitmap " + std::to_string(bitmapId) + " in its library");

  const Pixels canvas = Capture(page, Area::kClient);
  ::RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, page, reinterpret_cast<::POINT*>(&place), 2);
  // The first pixel that differs with the bitmap's corner there; none when it is drawn
  // there. Drawn transparently, the page shows what lies behind where the bitmap has the
  // transparent colour, never the colour itself.
  const auto firstDifference = [&](int cornerX, int cornerY, bool transparently) -> std::optional<std::string> {
    for (int y = 0; y < bitmap->height; ++y)
      for (int x = 0; x < bitmap->width; ++x) {
        const auto where = [&] { return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of the bitmap"; };
        if (!canvas.Contains(cornerX + x, cornerY + y)) return where() + " outside the window";
        const Rgb drawn = canvas.At(cornerX + x, cornerY + y);
        const Rgb meant = bitmap->At(x, y);
        const bool transparent = transparently && meant == kTransparent;
        if (transparent ? drawn == kTransparent : drawn != meant)
          return where() + " drawn as " + Colour(drawn) + " instead of " +
                 (transparent ? std::string("what lies behind it") : Colour(meant));
      }
    return std::nullopt;
  };
  // A preview lies inside the control's frame, drawn whole; artwork such as the logo at its
  // corner, drawn transparently.
  // When neither fits, both differences are told: the first pixel of the one the control
  // was not meant to show says nothing of why the other failed.
  const std::optional<std::string> framed = firstDifference(place.left + kFrameWidth, place.top + kFrameWidth, false);
  if (!framed) return "control " + std::to_string(controlId) + " shows bitmap " + std::to_string(bitmapId);
  if (const std::optional<std::string> artwork = firstDifference(place.left, place.top, true))
    Mismatch(wanted, "as a preview inside the frame " + *framed + "; as artwork at the corner " + *artwork);
  return "control " + std::to_string(controlId) + " shows bitmap " + std::to_string(bitmapId);
}

std::string CheckControlShowsIcon(HWND window, INT controlId, HMODULE module, UINT iconId) {
  const std::string wanted = "control " + std::to_string(controlId) + " showing icon " + std::to_string(iconId);
  const ::HWND page = As<::HWND>(window);
  if (GetDlgItem(page, controlId) == nullptr) Mismatch(wanted, "no control " + std::to_string(controlId));
  // LoadIconW answers the same shared icon for the same resource every time.
  const ::HICON icon = LoadIconW(As<::HMODULE>(module), MAKEINTRESOURCEW(iconId));
  if (icon == nullptr) Mismatch(wanted, "no icon " + std::to_string(iconId) + " in the plug-in");
  const auto shown = reinterpret_cast<::HICON>(SendDlgItemMessageW(page, controlId, STM_GETICON, 0, 0));
  if (shown != icon) Mismatch(wanted, shown == nullptr ? "no icon" : "another icon");
  return "control " + std::to_string(controlId) + " shows icon " + std::to_string(iconId);
}

}  // namespace zl::host
