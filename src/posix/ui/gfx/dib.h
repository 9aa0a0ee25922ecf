// Device-independent bitmaps: BMP files and packed DIBs (as RT_BITMAP resources and icon
// images hold them), read without trusting a single field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "posix/ui/gfx/picture.h"
#include "posix/ui/gfx/rgb.h"

namespace zl::posix::gfx {

// Accepted: a BITMAPINFOHEADER (or one of its longer versions, whose extra fields are not
// used), 1, 4 or 8 bits per pixel with a colour table of biClrUsed entries (2^bpp when
// biClrUsed is 0), 24 or 32 bits per pixel (a table there is skipped), bottom-up
// (biHeight > 0) or top-down (biHeight < 0), BI_RGB. Refused, with a message saying
// which: truncated data, OS/2 headers, RLE and bit-field compression, other depths,
// sides above kMaxSide, more than 256 table entries, tables or pixels past the end.
class Dib {
 public:
  static constexpr int kMaxSide = 32768;

  // A BMP file: BITMAPFILEHEADER ("BM", bfOffBits giving where the pixels start), then the
  // BITMAPINFOHEADER and the colour table. bfSize is not relied on.
  static std::optional<Dib> Parse(std::span<const uint8_t> bytes, std::string* error);
  // A packed DIB: BITMAPINFOHEADER, colour table, pixels right after it. With
  // icon_image, biHeight counts the colour (XOR) image and the AND mask, and the Dib is the
  // colour image only: its height is half of biHeight.
  static std::optional<Dib> ParsePacked(std::span<const uint8_t> bytes, std::string* error, bool icon_image = false);

  int Width() const { return width_; }
  int Height() const { return height_; }  // always positive
  int BitsPerPixel() const { return bits_per_pixel_; }
  bool TopDown() const { return top_down_; }
  // 4 bytes per row per 32 bits, as stored.
  std::size_t Stride() const { return stride_; }
  // Where the pixel data ends, counted from the start of the bytes parsed (for an icon
  // image, where its AND mask begins).
  std::size_t PixelsEnd() const { return pixels_end_; }

  // The colour table (RGBQUAD order converted; the reserved byte dropped); empty above 8
  // bits per pixel.
  const std::vector<Rgb>& ColourTable() const { return table_; }
  // The colour at (x, y), origin top-left whatever the storage order. Black outside the
  // bitmap, and for an index past the end of the colour table.
  Rgb At(int x, int y) const;
  // The colour-table index at (x, y) for 1, 4 and 8 bits per pixel; 0 above 8 bits per
  // pixel and outside the bitmap.
  uint8_t IndexAt(int x, int y) const;
  // Every pixel as a Picture.
  Picture ToPicture() const;

 private:
  friend class DibReader;
  Dib() = default;
  const uint8_t* Row(int y) const;  // y counted from the top

  int width_ = 0;
  int height_ = 0;
  int bits_per_pixel_ = 0;
  bool top_down_ = false;
  std::size_t stride_ = 0;
  std::size_t pixels_end_ = 0;
  std::vector<Rgb> table_;
  std::vector<uint8_t> pixels_;  // rows as stored
};

}  // namespace zl::posix::gfx
