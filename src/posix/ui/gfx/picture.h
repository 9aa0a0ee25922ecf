// An in-memory picture that draws as a Windows device context does on the cases the
// headless user interface needs: pixels, rectangles, cosmetic lines, bitmap copies and the
// classic transparent blit. Coordinates are pixels, origin top-left.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "posix/ui/gfx/geometry.h"
#include "posix/ui/gfx/mask.h"
#include "posix/ui/gfx/rgb.h"

namespace zl::posix::gfx {

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Rgb fill = kBlack);  // negative sizes count as 0
  // A picture of the given pixels, rows top-down; an empty picture when their number is
  // not width x height.
  static Picture FromPixels(int width, int height, std::vector<Rgb> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // The pixel at (x, y); black outside the picture.
  Rgb At(int x, int y) const;
  // Every drawing operation below writes only inside the clip rectangle: the whole picture
  // unless SetClip narrowed it (as a device context's clipping region; ClipScope restores).
  void Set(int x, int y, Rgb colour);
  void SetClip(const Rect& clip);  // intersected with the picture
  void ResetClip() { clip_ = Bounds(); }
  const Rect& Clip() const { return clip_; }

  // FillRect: fills [left, right) x [top, bottom); nothing when right <= left or
  // bottom <= top.
  void FillRect(int left, int top, int right, int bottom, Rgb colour);
  void FillRect(const Rect& rect, Rgb colour) { FillRect(rect.left, rect.top, rect.right, rect.bottom, colour); }
  // FrameRect with a one-pixel brush: the border just inside the rectangle (columns left
  // and right - 1, rows top and bottom - 1).
  void FrameRect(int left, int top, int right, int bottom, Rgb colour);
  void FrameRect(const Rect& rect, Rgb colour) { FrameRect(rect.left, rect.top, rect.right, rect.bottom, colour); }

  // MoveTo(x0, y0) + LineTo(x1, y1) with a one-pixel solid pen: a cosmetic line that lights
  // one pixel per column (|slope| <= 1) or per row (|slope| > 1), the first point included
  // and the end point NOT drawn. Pixels are those of Bresenham's algorithm with the
  // Windows (grid intersection quantisation) tie rule: a line passing exactly between two
  // pixels lights the upper one, or the left one for a steep line, so the same pixels are
  // lit whichever way the line is drawn (the excluded end aside).
  void Line(int x0, int y0, int x1, int y1, Rgb colour);
  // MoveTo(points[0]) then LineTo each further point: every point but the last is drawn.
  void Polyline(std::span<const Point> points, Rgb colour);
  void Polyline(std::initializer_list<Point> points, Rgb colour) {
    Polyline(std::span<const Point>(points.begin(), points.size()), colour);
  }

  // Raster operations with a source at (x, y) in this picture, clipped:
  // SRCCOPY of the whole source, or of its part `from`.
  void Blit(const Picture& source, int x, int y);
  void Blit(const Picture& source, const Rect& from, int x, int y);
  // SRCAND with a monochrome source: a set bit (white) keeps the pixel, a clear bit
  // (black) makes it black.
  void AndMask(const Mask& mask, int x, int y);
  // SRCPAINT: this OR source, per channel.
  void OrPaint(const Picture& source, int x, int y);
  // SRCINVERT: this XOR source, per channel.
  void XorPaint(const Picture& source, int x, int y);
  // The classic transparent blit: a monochrome mask of the source with `transparent` as
  // background colour (MaskFromColour) is ANDed on, then a colour copy of the source
  // whose masked pixels are black (BlackenMasked) is ORed on. The result is the source
  // pixel wherever it is not the transparent colour, this picture's pixel elsewhere.
  void BlitMasked(const Picture& source, int x, int y, Rgb transparent = kMagenta);

  // DSTINVERT of one pixel (each channel 255 - value), clipped.
  void Invert(int x, int y);
  // colour over the pixel with coverage 0 (none) to 255 (all), clipped; as antialiased
  // text is drawn.
  void Blend(int x, int y, Rgb colour, uint8_t coverage);

  // Writes an 8-bit RGB PNG (replacing the file atomically). On failure answers false and,
  // when error is given, says why.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

  // Rows top-down, width_ pixels each.
  const std::vector<Rgb>& Pixels() const { return pixels_; }
  // Row y (0 <= y < Height()), for loops that check their bounds themselves; writing
  // through it ignores the clip rectangle.
  const Rgb* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  Rgb* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }

  // Same size and pixels (the clip rectangle is not compared).
  friend bool operator==(const Picture& a, const Picture& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  bool Writable(int x, int y) const { return clip_.Contains(x, y); }
  Rgb& Ref(int x, int y) { return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x]; }

  int width_ = 0;
  int height_ = 0;
  Rect clip_{};
  std::vector<Rgb> pixels_;
};

// Narrows a picture's clip rectangle to (its current one intersected with) rect for a scope.
class ClipScope {
 public:
  ClipScope(Picture& picture, const Rect& rect) : picture_(picture), saved_(picture.Clip()) {
    picture.SetClip(Intersect(saved_, rect));
  }
  ~ClipScope() { picture_.SetClip(saved_); }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  Picture& picture_;
  Rect saved_;
};

// A monochrome copy of a colour picture, as BitBlt to a monochrome bitmap makes it with
// `background` as the source's background colour: bits of pixels in that colour are set
// (white), the others clear (black).
Mask MaskFromColour(const Picture& picture, Rgb background);
// A copy of picture whose pixels with a set mask bit are black.
Picture BlackenMasked(const Picture& picture, const Mask& mask);

}  // namespace zl::posix::gfx
