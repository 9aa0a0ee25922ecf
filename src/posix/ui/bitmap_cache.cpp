/*
 * Finds a bitmap by its address and accepts the hit only if length and content still match;
 * otherwise it parses the bytes and stores the result. A failed parse is stored as null, so the
 * same bad bytes are not parsed again.
 */
#include "posix/ui/bitmap_cache.h"

#include <algorithm>
#include <string>

#include "posix/ui/gfx/dib.h"

namespace zl::posix::ui {

std::shared_ptr<const gfx::Picture> BitmapCache::PictureOf(const BYTE* bytes, DWORD size) {
  if (bytes == nullptr) return nullptr;
  const auto found = converted_.find(bytes);
  if (found != converted_.end() &&
      std::equal(bytes, bytes + size, found->second.bytes.begin(), found->second.bytes.end()))
    return found->second.picture;

  // Only a new address can empty the map; a changed buffer overwrites its own entry.
  if (found == converted_.end() && converted_.size() >= kMaxBitmaps) converted_.clear();
  Converted& entry = converted_[bytes];
  entry.bytes.assign(bytes, bytes + size);
  std::string error;
  const auto dib = gfx::Dib::ParsePacked({bytes, size}, &error);
  entry.picture = dib ? std::make_shared<const gfx::Picture>(dib->ToPicture()) : nullptr;
  return entry.picture;
}

}  // namespace zl::posix::ui
