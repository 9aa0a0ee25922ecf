// Icons: .ico files (ICONDIR, then per image a packed DIB with its AND mask).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "posix/ui/gfx/mask.h"
#include "posix/ui/gfx/picture.h"

namespace zl::posix::gfx {

// One image of an icon at one size.
struct Icon {
  Picture picture;  // the colour (XOR) image
  Mask mask;        // the AND mask: a set bit is transparent
  int bits_per_pixel = 0;

  int Width() const { return picture.Width(); }
  int Height() const { return picture.Height(); }
};

// An .ico file's directory; the images are read when asked for.
class IconFile {
 public:
  struct Entry {
    int width = 0;  // 1 to 256 (a 0 in the directory means 256)
    int height = 0;
    int bits_per_pixel = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
  };

  // Checks the ICONDIR (reserved 0, type 1, at least one entry) and that each entry's
  // bytes lie inside the file.
  static std::optional<IconFile> Parse(std::span<const uint8_t> bytes, std::string* error);

  const std::vector<Entry>& Entries() const { return entries_; }
  // The image of size x size pixels (the deepest when there are several): its colours as
  // a Picture and its AND mask. nullopt with the reason in error when the file has no
  // image of that size or the image cannot be read (PNG-compressed images are refused).
  std::optional<Icon> Image(int size, std::string* error) const;

 private:
  std::vector<uint8_t> bytes_;
  std::vector<Entry> entries_;
};

// IconFile::Parse then Image(size).
std::optional<Icon> ReadIcon(std::span<const uint8_t> bytes, int size, std::string* error);

// DrawIconEx with DI_NORMAL: the mask ANDed onto the picture at (x, y), then the colour
// image XORed onto it (so a transparent pixel with a black colour leaves the picture as it
// was).
void DrawIcon(Picture& picture, const Icon& icon, int x, int y);

}  // namespace zl::posix::gfx
