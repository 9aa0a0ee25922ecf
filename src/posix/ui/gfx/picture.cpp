/*
 * Draws into an array of pixels, with one clip rectangle deciding what may change. The
 * constructors and SetClip keep that rectangle inside the picture, and the drawing code depends on
 * it: area operations intersect with it once and then write without testing each pixel, while
 * single-pixel ones ask Writable. Lines are clipped along their longer axis and then drawn through
 * Set. The transparent blit is put together from a mask, AndMask and OrPaint.
 */
#include "posix/ui/gfx/picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace zl::posix::gfx {
namespace {

// Floor and ceiling of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Integer division truncates towards zero, so negative values need these helpers: FloorDiv(-4, 8)
// is -1 and CeilDiv(-4, 8) is 0.
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// The steps k (0 <= k < count) for which start + step * k lies in [low, high).
void StepRange(int64_t start, int step, int64_t low, int64_t high, int64_t count, int64_t& first, int64_t& last) {
  // step is 1 or -1. With start -5, step 1 and low 0 the first step is 5. When no step falls
  // inside, first ends up greater than last.
  int64_t from = 0;
  int64_t to = count - 1;
  if (step > 0) {
    from = std::max(from, low - start);
    to = std::min(to, high - 1 - start);
  } else {
    from = std::max(from, start - (high - 1));
    to = std::min(to, start - low);
  }
  first = from;
  last = to;
}

}  // namespace

// The clip and pixel array are built from the clamped width_ and height_, so those members must
// stay declared before them.
Picture::Picture(int width, int height, Rgb fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      clip_{0, 0, width_, height_},
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

// The number of pixels must match because Ref and Row index by width and height without checking.
// The product is formed in size_t, not int.
Picture Picture::FromPixels(int width, int height, std::vector<Rgb> pixels) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return Picture();
  }
  Picture picture;
  picture.width_ = width;
  picture.height_ = height;
  picture.clip_ = picture.Bounds();
  picture.pixels_ = std::move(pixels);
  return picture;
}

Rgb Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x];
}

void Picture::Set(int x, int y, Rgb colour) {
  if (Writable(x, y)) Ref(x, y) = colour;
}

// The intersection keeps the clip inside the pixel array; without it the unchecked writes through
// Ref could leave the array.
void Picture::SetClip(const Rect& clip) { clip_ = Intersect(clip, Bounds()); }

void Picture::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  // An empty intersection is all zero, so the loop does not run and Ref is not called for a pixel
  // that may not exist.
  const Rect area = Intersect({left, top, right, bottom}, clip_);
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(&Ref(area.left, y), area.Width(), colour);
  }
}

void Picture::FrameRect(int left, int top, int right, int bottom, Rgb colour) {
  // Without this test a rectangle with right == left but some height would still get its left
  // column painted.
  if (right <= left || bottom <= top) return;
  FillRect(left, top, right, top + 1, colour);
  FillRect(left, bottom - 1, right, bottom, colour);
  FillRect(left, top, left + 1, bottom, colour);
  FillRect(right - 1, top, right, bottom, colour);
}

void Picture::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  if (clip_.Empty()) return;
  // Widened before subtracting, as the distance between two int coordinates may not fit an int.
  const int64_t dx = int64_t{x1} - x0;
  const int64_t dy = int64_t{y1} - y0;
  const int64_t adx = dx < 0 ? -dx : dx;
  const int64_t ady = dy < 0 ? -dy : dy;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  // The major axis advances one pixel per step; the minor one follows minor(k) =
  // minor0 + sminor * r(k), r(k) = k * dminor / dmajor rounded to the nearest integer.
  // A tie (the line exactly between two pixels) goes to the smaller coordinate: r rounds
  // half down when the minor axis grows, half up when it shrinks. Bresenham's error term
  // e(k) = 2 k dminor - (2 r(k) + 1) dmajor tells when r steps.
  const bool x_major = adx >= ady;
  const int64_t dmajor = x_major ? adx : ady;
  const int64_t dminor = x_major ? ady : adx;
  const int smajor = x_major ? sx : sy;
  const int sminor = x_major ? sy : sx;
  const int64_t major0 = x_major ? x0 : y0;
  const int64_t minor0 = x_major ? y0 : x0;
  if (dmajor == 0) return;  // LineTo its own position draws nothing

  int64_t first = 0;
  int64_t last = 0;
  // Only the longer axis is limited here; Set rejects pixels outside the clip on the other one.
  // Passing dmajor as the count makes dmajor - 1 the last step, which leaves the end point
  // undrawn.
  if (x_major) {
    StepRange(major0, smajor, clip_.left, clip_.right, dmajor, first, last);
  } else {
    StepRange(major0, smajor, clip_.top, clip_.bottom, dmajor, first, last);
  }
  if (first > last) return;

  const bool half_down = sminor > 0;
  // r is computed directly for the first visible step, so a clipped line lights the same pixels as
  // an unclipped one. From (0, 0) to (4, 2) with the clip starting at x = 2, r is CeilDiv(8 - 4,
  // 8) = 1, the row the full line has there.
  int64_t r =
      half_down ? CeilDiv(2 * first * dminor - dmajor, 2 * dmajor) : FloorDiv(2 * first * dminor + dmajor, 2 * dmajor);
  int64_t error = 2 * first * dminor - (2 * r + 1) * dmajor;
  for (int64_t k = first; k <= last; ++k) {
    const int64_t major = major0 + smajor * k;
    const int64_t minor = minor0 + sminor * r;
    if (x_major) {
      Set(static_cast<int>(major), static_cast<int>(minor), colour);
    } else {
      Set(static_cast<int>(minor), static_cast<int>(major), colour);
    }
    error += 2 * dminor;
    // From (0, 0) to (4, 2) the error starts at -4 and reaches 0 after the first pixel. That is a
    // tie, so r stays 0 and (1, 0) is lit, then (2, 1) and (3, 1). Drawn backwards, a tie does
    // advance r, which gives (3, 1), (2, 1) and (1, 0) again.
    if (half_down ? error > 0 : error >= 0) {
      ++r;
      error -= 2 * dmajor;
    }
  }
}

void Picture::Polyline(std::span<const Point> points, Rgb colour) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour);
  }
}

void Picture::Blit(const Picture& source, int x, int y) { Blit(source, source.Bounds(), x, y); }

void Picture::Blit(const Picture& source, const Rect& from, int x, int y) {
  const Rect part = Intersect(from, source.Bounds());
  if (part.Empty()) return;
  // The source pixel (sx, sy) lands at (sx + dx, sy + dy).
  const int dx = x - from.left;
  const int dy = y - from.top;
  const Rect area = Intersect(part.Offset(dx, dy), clip_);
  for (int ty = area.top; ty < area.bottom; ++ty) {
    const Rgb* row = &source.pixels_[static_cast<std::size_t>(ty - dy) * source.width_ + (area.left - dx)];
    std::copy_n(row, area.Width(), &Ref(area.left, ty));
  }
}

void Picture::AndMask(const Mask& mask, int x, int y) {
  // The area lies inside both the mask and the clip, so the raw row pointers stay in range. With x
  // = -3 and the clip at 0, reading starts at mask column 3.
  const Rect area = Intersect(Rect{0, 0, mask.Width(), mask.Height()}.Offset(x, y), clip_);
  for (int ty = area.top; ty < area.bottom; ++ty) {
    const uint8_t* bits = mask.Row(ty - y) + (area.left - x);
    Rgb* target = &Ref(area.left, ty);
    for (int i = 0; i < area.Width(); ++i) {
      if (!bits[i]) target[i] = kBlack;
    }
  }
}

namespace {

// this OP source over area for a per-channel operation.
template <typename Op>
void Combine(Picture& target, const Picture& source, const Rect& area, int x, int y, Op op) {
  // Row ignores the clip, so area must already be cut to the clip and to the source placed at (x,
  // y).
  for (int ty = area.top; ty < area.bottom; ++ty) {
    const Rgb* from = source.Row(ty - y) + (area.left - x);
    Rgb* to = target.Row(ty) + area.left;
    for (int i = 0; i < area.Width(); ++i) {
      to[i] = {op(to[i].r, from[i].r), op(to[i].g, from[i].g), op(to[i].b, from[i].b)};
    }
  }
}

}  // namespace

void Picture::OrPaint(const Picture& source, int x, int y) {
  const Rect area = Intersect(source.Bounds().Offset(x, y), clip_);
  Combine(*this, source, area, x, y, [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a | b); });
}

void Picture::XorPaint(const Picture& source, int x, int y) {
  const Rect area = Intersect(source.Bounds().Offset(x, y), clip_);
  Combine(*this, source, area, x, y, [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a ^ b); });
}

void Picture::BlitMasked(const Picture& source, int x, int y, Rgb transparent) {
  const Mask mask = MaskFromColour(source, transparent);
  // The AND must come first: ORing 55 onto an uncleared 200 would give 255, while onto black it
  // gives 55. Transparent pixels are black in the second copy, and ORing 0 changes nothing.
  AndMask(mask, x, y);
  OrPaint(BlackenMasked(source, mask), x, y);
}

// Inverting the same pixel twice restores it.
void Picture::Invert(int x, int y) {
  if (!Writable(x, y)) return;
  Rgb& d = Ref(x, y);
  d = {static_cast<uint8_t>(255 - d.r), static_cast<uint8_t>(255 - d.g), static_cast<uint8_t>(255 - d.b)};
}

void Picture::Blend(int x, int y, Rgb colour, uint8_t coverage) {
  if (coverage == 0 || !Writable(x, y)) return;
  Rgb& d = Ref(x, y);
  // A shortcut only: the formula below gives the same result for full coverage.
  if (coverage == 255) {
    d = colour;
    return;
  }
  const auto mix = [coverage](uint8_t under, uint8_t over) {
    // Adding 127 rounds to the nearest value: 200 over 100 with coverage 127 is 38200 / 255, about
    // 149.8, and gives 150 where plain division would give 149.
    return static_cast<uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
  };
  d = {mix(d.r, colour.r), mix(d.g, colour.g), mix(d.b, colour.b)};
}

Mask MaskFromColour(const Picture& picture, Rgb background) {
  Mask mask(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    const Rgb* pixels = picture.Row(y);
    uint8_t* bits = mask.Row(y);
    // The colour must match exactly; a pixel one level off in any channel counts as opaque.
    for (int x = 0; x < picture.Width(); ++x) bits[x] = pixels[x] == background ? 1 : 0;
  }
  return mask;
}

Picture BlackenMasked(const Picture& picture, const Mask& mask) {
  Picture copy = picture;
  // The copy would otherwise carry the clip of the original.
  copy.ResetClip();
  // Only the part shared with the mask is visited; pixels beyond a smaller mask keep their colour.
  const int width = std::min(picture.Width(), mask.Width());
  for (int y = 0; y < std::min(picture.Height(), mask.Height()); ++y) {
    const uint8_t* bits = mask.Row(y);
    Rgb* pixels = copy.Row(y);
    for (int x = 0; x < width; ++x) {
      if (bits[x]) pixels[x] = kBlack;
    }
  }
  return copy;
}

}  // namespace zl::posix::gfx
