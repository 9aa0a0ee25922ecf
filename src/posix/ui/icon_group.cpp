/*
 * Rebuilds an .ico file in memory from an icon group and its separately stored images.
 * AssembleIconFile reads the group's entries in order, fetches each image through the caller's
 * lookup and writes the file's directory as it goes. The image data follows only after the last
 * entry, in the same order, because the offsets already written depend on it.
 */
#include "posix/ui/icon_group.h"

#include "posix/ui/byte_reader.h"

namespace zl::posix::ui {
namespace {

// Three 16-bit words: the reserved field, the type and the number of images.
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kFileEntrySize = 16;  // the group's 14 bytes with a 4-byte offset for the id

// Writes the lowest byte first, as .ico files need: 0x0102 in 2 bytes becomes 02 01.
void Put(std::vector<BYTE>& out, DWORD value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

}  // namespace

std::vector<BYTE> AssembleIconFile(UINT id, std::span<const BYTE> group, const IconImageLookup& imageOf) {
  ByteReader reader(group, "icon " + std::to_string(id));
  const WORD reserved = reader.Word("the reserved field");
  const WORD type = reader.Word("the type");
  if (reserved != 0 || type != 1) reader.Fail("the group is not an icon directory");
  const WORD count = reader.Word("the number of images");

  std::vector<BYTE> file;
  Put(file, 0, 2);
  Put(file, 1, 2);
  Put(file, count, 2);
  std::vector<std::span<const BYTE>> images;
  // The first image starts right behind the directory. With two images that is 6 + 2 * 16 = 38; if
  // the first has 100 bytes, the second starts at 138.
  DWORD offset = static_cast<DWORD>(kDirectorySize + kFileEntrySize * count);
  for (WORD i = 0; i < count; ++i) {
    const std::span<const BYTE> sizes = reader.Bytes(8, "an image's size and colours");
    // Read only to step over it to the image's number.
    reader.Dword("an image's byte count");
    const WORD number = reader.Word("an image's number");
    const auto image = imageOf(number);
    if (!image) reader.Fail("image " + std::to_string(number) + " is missing");
    file.insert(file.end(), sizes.begin(), sizes.end());
    Put(file, static_cast<DWORD>(image->size()), 4);  // the image as stored, whatever the group says
    Put(file, offset, 4);
    offset += static_cast<DWORD>(image->size());
    images.push_back(*image);
  }
  for (const std::span<const BYTE> image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

}  // namespace zl::posix::ui
