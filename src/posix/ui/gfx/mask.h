// A monochrome bitmap, as the transparent blit and icons use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zl::posix::gfx {

// width x height bits, origin top-left. A set bit is white in a monochrome bitmap: under
// SRCAND it keeps the destination pixel, so it marks a transparent pixel; a clear bit is
// black and clears the destination (the pixel is opaque). Reads outside are clear.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height, bool value = false);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool At(int x, int y) const;
  void Set(int x, int y, bool value);  // ignored outside
  // The number of set bits.
  int Count() const;
  // Row y (0 <= y < Height()): Width() bytes, each 0 or 1.
  const uint8_t* Row(int y) const {
    return bits_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  uint8_t* Row(int y) { return bits_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }

  friend bool operator==(const Mask&, const Mask&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bits_;  // one byte per pixel: 0 or 1
};

}  // namespace zl::posix::gfx
