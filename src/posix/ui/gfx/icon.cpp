/*
 * Turns the bytes of an .ico file into a colour picture plus a transparency mask, and paints that
 * pair onto a picture. Parse checks the directory and copies the whole file, so the result does
 * not depend on the caller's buffer. Image then picks an entry by size, has Dib decode the colours
 * and unpacks the mask behind them itself. It relies on Parse having checked the entry's offset
 * and size and does not check them again.
 */
#include "posix/ui/gfx/icon.h"

#include <algorithm>
#include <utility>

#include "posix/ui/gfx/dib.h"

namespace zl::posix::gfx {
namespace {

constexpr std::size_t kDirHeaderSize = 6;
constexpr std::size_t kDirEntrySize = 16;

// Little-endian: the bytes 0x20 0x01 give 0x0120. There is no bounds check, so the caller must
// know that at + 1 lies inside the span.
uint16_t U16(std::span<const uint8_t> b, std::size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
// The bytes are widened to unsigned before the shift: a byte promotes to signed int, where 128 or
// more shifted by 24 would reach the sign bit.
uint32_t U32(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

void Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

}  // namespace

std::optional<IconFile> IconFile::Parse(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < kDirHeaderSize) {
    Fail(error, "icon file of " + std::to_string(bytes.size()) + " bytes is shorter than its 6-byte ICONDIR");
    return std::nullopt;
  }
  const uint16_t reserved = U16(bytes, 0);
  const uint16_t type = U16(bytes, 2);
  const uint16_t count = U16(bytes, 4);
  if (reserved != 0 || type != 1) {
    Fail(error, type == 2 ? "a cursor file, not an icon file" : "not an icon file (ICONDIR type is not 1)");
    return std::nullopt;
  }
  if (count == 0) {
    Fail(error, "icon file without images");
    return std::nullopt;
  }
  // Must come before the loop, which reads the entries unchecked. Two entries need 6 + 16 * 2 = 38
  // bytes.
  if (bytes.size() < kDirHeaderSize + kDirEntrySize * count) {
    Fail(error, "icon directory of " + std::to_string(count) + " entries runs past the end of the file");
    return std::nullopt;
  }
  IconFile file;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirHeaderSize + kDirEntrySize * i;
    Entry entry;
    entry.width = bytes[at] == 0 ? 256 : bytes[at];
    entry.height = bytes[at + 1] == 0 ? 256 : bytes[at + 1];
    entry.bits_per_pixel = U16(bytes, at + 6);
    entry.size = U32(bytes, at + 8);
    entry.offset = U32(bytes, at + 12);
    // The sum is taken in 64 bits because offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 in
    // 32 bits and pass. The second test keeps an image from starting inside the directory.
    if (uint64_t{entry.offset} + entry.size > bytes.size() || entry.offset < kDirHeaderSize + kDirEntrySize * count) {
      Fail(error, "icon image " + std::to_string(i) + " (" + std::to_string(entry.size) + " bytes at offset " +
                      std::to_string(entry.offset) + ") lies outside the file's " + std::to_string(bytes.size()) +
                      " bytes or over its directory");
      return std::nullopt;
    }
    file.entries_.push_back(entry);
  }
  file.bytes_.assign(bytes.begin(), bytes.end());
  return file;
}

std::optional<Icon> IconFile::Image(int size, std::string* error) const {
  const Entry* best = nullptr;
  std::string sizes;
  for (const Entry& entry : entries_) {
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(entry.width) + "x" + std::to_string(entry.height);
    // Both sides must match exactly; nothing is scaled. The strict comparison keeps the first of
    // several entries with equal depth.
    if (entry.width == size && entry.height == size &&
        (best == nullptr || entry.bits_per_pixel > best->bits_per_pixel)) {
      best = &entry;
    }
  }
  if (best == nullptr) {
    Fail(error,
         "the icon has no " + std::to_string(size) + "x" + std::to_string(size) + " image (it has " + sizes + ")");
    return std::nullopt;
  }
  const std::span<const uint8_t> data(bytes_.data() + best->offset, best->size);
  constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
  // The length is tested first so that a shorter image is not read past its end.
  if (data.size() >= 4 && std::equal(data.begin(), data.begin() + 4, kPngSignature)) {
    Fail(error, "PNG-compressed icon images are not supported");
    return std::nullopt;
  }
  std::string why;
  const std::optional<Dib> dib = Dib::ParsePacked(data, &why, /*icon_image=*/true);
  if (!dib) {
    Fail(error, "icon image " + std::to_string(size) + "x" + std::to_string(size) + ": " + why);
    return std::nullopt;
  }
  // The entry was chosen by its directory size, so this makes sure the decoded picture really is
  // size x size.
  if (dib->Width() != best->width || dib->Height() != best->height) {
    Fail(error, "icon image header says " + std::to_string(dib->Width()) + "x" + std::to_string(dib->Height()) +
                    ", its directory entry " + std::to_string(best->width) + "x" + std::to_string(best->height));
    return std::nullopt;
  }
  // The AND mask: 1 bit per pixel, rows of 32-bit multiples, bottom-up, after the colours.
  const std::size_t mask_stride = (static_cast<std::size_t>(dib->Width()) + 31) / 32 * 4;
  // The stride rounds each row up to 4 bytes: 16 pixels take 4 bytes, 48 pixels take (48 + 31) /
  // 32 * 4 = 8.
  const std::size_t mask_at = dib->PixelsEnd();
  // mask_at is compared first so that the unsigned subtraction cannot wrap below zero.
  if (mask_at > data.size() || mask_stride * static_cast<std::size_t>(dib->Height()) > data.size() - mask_at) {
    Fail(error, "icon image " + std::to_string(size) + "x" + std::to_string(size) +
                    ": its AND mask runs past the end of the image's " + std::to_string(data.size()) + " bytes");
    return std::nullopt;
  }
  Icon icon;
  icon.picture = dib->ToPicture();
  icon.bits_per_pixel = dib->BitsPerPixel();
  icon.mask = Mask(dib->Width(), dib->Height());
  for (int y = 0; y < dib->Height(); ++y) {
    // Flips the stored order: with a height of 32, the top row y = 0 is read from stored row 31.
    const uint8_t* row = data.data() + mask_at + static_cast<std::size_t>(dib->Height() - 1 - y) * mask_stride;
    for (int x = 0; x < dib->Width(); ++x) {
      // The highest bit is the leftmost pixel: x = 10 is in byte 1, shifted right by 5.
      icon.mask.Set(x, y, ((row[x / 8] >> (7 - x % 8)) & 1) != 0);
    }
  }
  return icon;
}

// Parse copies the whole file for this one image; to get several sizes, keep an IconFile and call
// Image on it.
std::optional<Icon> ReadIcon(std::span<const uint8_t> bytes, int size, std::string* error) {
  const std::optional<IconFile> file = IconFile::Parse(bytes, error);
  if (!file) return std::nullopt;
  return file->Image(size, error);
}

// The order matters: the AND blackens the opaque pixels, so the XOR then leaves exactly the icon's
// colour there. Under a set mask bit a white icon pixel inverts the picture.
void DrawIcon(Picture& picture, const Icon& icon, int x, int y) {
  picture.AndMask(icon.mask, x, y);
  picture.XorPaint(icon.picture, x, y);
}

}  // namespace zl::posix::gfx
