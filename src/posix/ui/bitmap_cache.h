// Packed DIBs converted to pictures once: a drawing call that draws the same bytes again
// reuses the picture. A copy of the bytes is kept and compared, so that a buffer changed
// in place (or a module loaded again at the same address) is converted afresh.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "interface/win_types.h"
#include "posix/ui/gfx/picture.h"

namespace zl::posix::ui {

class BitmapCache {
 public:
  // The picture of the packed DIB at bytes; null when they are no DIB the toolkit reads.
  // Shared, so that a drawing kept for later outlives the cache starting again.
  std::shared_ptr<const gfx::Picture> PictureOf(const BYTE* bytes, DWORD size);

 private:
  // More distinct bitmaps than a sheet's pages draw: past that the cache starts again.
  static constexpr std::size_t kMaxBitmaps = 64;

  struct Converted {
    std::vector<uint8_t> bytes;
    std::shared_ptr<const gfx::Picture> picture;
  };
  std::map<const BYTE*, Converted> converted_;
};

}  // namespace zl::posix::ui
