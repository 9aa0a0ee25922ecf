/*
 * Stores a monochrome bitmap as one byte per pixel, row after row; At and Set check their
 * coordinates, so that index arithmetic cannot reach a neighbouring row.
 */
#include "posix/ui/gfx/mask.h"

#include <algorithm>
#include <cstddef>

namespace zl::posix::gfx {

Mask::Mask(int width, int height, bool value)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), value ? 1 : 0) {}

bool Mask::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x] != 0;
}

void Mask::Set(int x, int y, bool value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x] = value ? 1 : 0;
}

// Counts bytes equal to 1, so code writing through Row must store only 0 or 1.
int Mask::Count() const { return static_cast<int>(std::count(bits_.begin(), bits_.end(), uint8_t{1})); }

}  // namespace zl::posix::gfx
