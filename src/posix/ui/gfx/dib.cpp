/*
 * Decodes BMP files and packed DIBs into rows kept as stored, and reads them back as colours.
 * Parse and ParsePacked both go through DibReader, which checks the header, the dimensions, the
 * colour table and the extent of the pixels in that order, and fills the Dib only after the last
 * check. The reading methods depend on this: pixels_ holds exactly stride_ times height_ bytes, so
 * a coordinate inside the bitmap needs no further check against the data. A refusal comes back as
 * nullopt, with its reason in the error string.
 */
#include "posix/ui/gfx/dib.h"

#include <utility>

namespace zl::posix::gfx {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kMaxTableEntries = 256;

// The readers build little-endian values byte by byte, so neither alignment nor the host's byte
// order matters. They check no bounds: the caller must have made sure that the bytes exist.
uint16_t U16(std::span<const uint8_t> b, std::size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
// Each byte is widened before its shift; a byte of 0x80 or more shifted by 24 as a plain int would
// reach the sign bit.
uint32_t U32(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
int32_t I32(std::span<const uint8_t> b, std::size_t at) { return static_cast<int32_t>(U32(b, at)); }

// The result is false in every case, so a check can report and leave in one statement. A null
// error drops the text.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::string N(uint64_t value) { return std::to_string(value); }

}  // namespace

// The header at info in bytes; the pixels start at pixels_at when given, else right after
// the colour table.
class DibReader {
 public:
  // Builds the Dib here, as a friend, because its default constructor is private. A Dib that
  // failed a check is discarded and never reaches the caller.
  static std::optional<Dib> Read(std::span<const uint8_t> bytes, std::size_t info, std::optional<uint64_t> pixels_at,
                                 bool icon_image, std::string* error) {
    Dib dib;
    if (!ReadInto(dib, bytes, info, pixels_at, icon_image, error)) return std::nullopt;
    return dib;
  }

 private:
  static bool ReadInto(Dib& dib, std::span<const uint8_t> bytes, std::size_t info, std::optional<uint64_t> pixels_at,
                       bool icon_image, std::string* error) {
    // Parse passes 14 only after checking that the file has that many bytes, and ParsePacked
    // passes 0, so this unsigned subtraction cannot wrap.
    const std::size_t available = bytes.size() - info;  // info <= bytes.size() (callers)
    // Four bytes are enough to read the size field, which decides how much more must be present.
    if (available < 4) {
      return Fail(error, "bitmap header truncated: " + N(available) + " bytes where a BITMAPINFOHEADER needs 40");
    }
    const uint32_t header_size = U32(bytes, info);
    if (header_size == kCoreHeaderSize) {
      return Fail(error, "BITMAPCOREHEADER (OS/2) bitmaps are not supported");
    }
    if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 108 && header_size != 124) {
      return Fail(error, "unknown bitmap header size " + N(header_size) +
                             " (expected 40 for a BITMAPINFOHEADER, or 52, 56, 108, 124)");
    }
    // The smallest size accepted is 40, so once this passes, the fixed fields read below, the last
    // ending at byte 36 of the header, are all inside the data.
    if (available < header_size) {
      return Fail(error,
                  "bitmap header truncated: " + N(available) + " bytes where its header needs " + N(header_size));
    }
    const int32_t width = I32(bytes, info + 4);
    const int32_t raw_height = I32(bytes, info + 8);
    const uint16_t planes = U16(bytes, info + 12);
    const uint16_t bpp = U16(bytes, info + 14);
    const uint32_t compression = U32(bytes, info + 16);
    const uint32_t clr_used = U32(bytes, info + 32);

    if (planes != 1) return Fail(error, "biPlanes is " + N(planes) + ", must be 1");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) {
      return Fail(error, N(bpp) + " bits per pixel is not supported (only 1, 4, 8, 24 and 32)");
    }
    if (compression == kBiRle8 || compression == kBiRle4) {
      return Fail(error, std::string("RLE-compressed bitmaps (") + (compression == kBiRle8 ? "BI_RLE8" : "BI_RLE4") +
                             ") are not supported; only BI_RGB");
    }
    if (compression == kBiBitfields) {
      return Fail(error, "bit-field bitmaps (BI_BITFIELDS) are not supported; only BI_RGB");
    }
    if (compression != kBiRgb) {
      return Fail(error, "unknown compression " + N(compression) + "; only BI_RGB is supported");
    }
    if (width <= 0) return Fail(error, "biWidth " + std::to_string(width) + " is not positive");
    if (raw_height == 0) return Fail(error, "biHeight is 0");
    const bool top_down = raw_height < 0;
    // Widened before negation: -INT32_MIN does not fit an int32_t.
    int64_t height = top_down ? -int64_t{raw_height} : int64_t{raw_height};
    // With the mask counted in, a 32-pixel-high icon image stores 64 here and is halved to 32. The
    // mask's rows are not part of the size check below.
    if (icon_image) {
      if (top_down) return Fail(error, "an icon image cannot be top-down");
      if (height % 2 != 0) {
        return Fail(error, "icon image biHeight " + N(static_cast<uint64_t>(height)) +
                               " is odd; it must count the colour image and the mask");
      }
      height /= 2;
    }
    // This limit also keeps the later arithmetic small: at 32768 pixels of 32 bits a row is 131072
    // bytes, and 32768 such rows make 2^32 bytes, which fits the 64-bit sums. The height can then
    // be narrowed to int without loss.
    if (width > Dib::kMaxSide || height > Dib::kMaxSide) {
      return Fail(error, "bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels exceeds the limit of " + N(Dib::kMaxSide) + " per side");
    }

    // Colour table.
    uint64_t entries = clr_used;
    if (entries > kMaxTableEntries) {
      return Fail(error, "colour table of " + N(entries) + " entries exceeds the limit of 256");
    }
    // A count of 0 means a full table: 16 entries at 4 bits per pixel, 256 at 8. Above 8 bits it
    // stays 0, and there is no table to skip.
    if (entries == 0 && bpp <= 8) entries = uint64_t{1} << bpp;
    const uint64_t table_at = uint64_t{info} + header_size;
    // For a BMP file with a 40-byte header and 256 entries, the table starts at 14 + 40 = 54 and
    // ends at 54 + 1024 = 1078.
    const uint64_t table_end = table_at + 4 * entries;
    if (table_end > bytes.size()) {
      return Fail(error, "colour table of " + N(entries) + " entries runs past the end of the data (needs " +
                             N(table_end) + " bytes, has " + N(bytes.size()) + ")");
    }

    // Pixels.
    const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * bpp + 31) / 32 * 4;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // gives 4 units, so the stride is 16 bytes for 15 bytes of colour.
    const uint64_t pixel_bytes = stride * static_cast<uint64_t>(height);
    const uint64_t start = pixels_at.value_or(table_end);
    // A gap between the table and the pixels is accepted, an overlap is not. Without pixels_at the
    // two positions are equal and this cannot fail.
    if (start < table_end) {
      return Fail(error, "pixel data offset " + N(start) + " lies inside the headers or colour table (which end at " +
                             N(table_end) + ")");
    }
    // The start is tested first, so that the subtraction on the right cannot wrap.
    if (start > bytes.size() || pixel_bytes > bytes.size() - start) {
      return Fail(error, "pixel data past the end: " + N(static_cast<uint64_t>(height)) + " rows of " + N(stride) +
                             " bytes at offset " + N(start) + " need " + N(start + pixel_bytes) +
                             " bytes, the data has " + N(bytes.size()));
    }

    dib.width_ = width;
    dib.height_ = static_cast<int>(height);
    dib.bits_per_pixel_ = bpp;
    dib.top_down_ = top_down;
    dib.stride_ = static_cast<std::size_t>(stride);
    dib.pixels_end_ = static_cast<std::size_t>(start + pixel_bytes);
    // Above 8 bits per pixel a table has already done its part by moving table_end; its colours
    // are not kept.
    if (bpp <= 8) {
      dib.table_.reserve(static_cast<std::size_t>(entries));
      for (uint64_t i = 0; i < entries; ++i) {
        const std::size_t at = static_cast<std::size_t>(table_at + 4 * i);
        dib.table_.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});  // RGBQUAD: blue first
      }
    }
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(start);
    dib.pixels_.assign(first, first + static_cast<std::ptrdiff_t>(pixel_bytes));
    return true;
  }
};

std::optional<Dib> Dib::Parse(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < kFileHeaderSize) {
    Fail(error, "BMP file of " + N(bytes.size()) + " bytes is shorter than its 14-byte BITMAPFILEHEADER");
    return std::nullopt;
  }
  if (bytes[0] != 'B' || bytes[1] != 'M') {
    Fail(error, "not a BMP file: it does not start with \"BM\"");
    return std::nullopt;
  }
  // Passed on unchecked, since ReadInto compares it with the end of the table and with the size of
  // the data. An offset of 0 is refused there as lying inside the headers.
  const uint32_t offset = U32(bytes, 10);
  return DibReader::Read(bytes, kFileHeaderSize, uint64_t{offset}, false, error);
}

std::optional<Dib> Dib::ParsePacked(std::span<const uint8_t> bytes, std::string* error, bool icon_image) {
  return DibReader::Read(bytes, 0, std::nullopt, icon_image, error);
}

// Hides the storage order from the readers: in a bottom-up bitmap of 10 rows, y = 0 is stored row
// 9. There is no range check, so y must be from 0 to height_ - 1.
const uint8_t* Dib::Row(int y) const {
  const int stored = top_down_ ? y : height_ - 1 - y;
  return pixels_.data() + static_cast<std::size_t>(stored) * stride_;
}

uint8_t Dib::IndexAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || bits_per_pixel_ > 8) return 0;
  const uint8_t* row = Row(y);
  switch (bits_per_pixel_) {
    // The leftmost pixel is in the highest bit: x = 10 is in byte 1, shifted right by 7 - 2 = 5.
    // At 4 bits per pixel, likewise, an even x is the high half of its byte.
    case 1: return static_cast<uint8_t>((row[x / 8] >> (7 - x % 8)) & 1);
    case 4: return static_cast<uint8_t>(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
    default: return row[x];
  }
}

Rgb Dib::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  if (bits_per_pixel_ <= 8) {
    const uint8_t index = IndexAt(x, y);
    // The table may be shorter than the depth allows: with 2 entries at 8 bits per pixel, a stored
    // index of 5 is legal data but has no colour.
    return index < table_.size() ? table_[index] : kBlack;
  }
  const std::size_t bytes_per_pixel = static_cast<std::size_t>(bits_per_pixel_ / 8);
  const uint8_t* p = Row(y) + static_cast<std::size_t>(x) * bytes_per_pixel;
  return {p[2], p[1], p[0]};  // stored blue, green, red (and a reserved byte at 32 bpp)
}

// Decodes a row at a time with the same rules as At and IndexAt, choosing the depth once per row
// instead of once per pixel. A change to how pixels are decoded has to be made in both places. The
// output pointer runs on across rows, so the colours come out top row first without padding.
Picture Dib::ToPicture() const {
  std::vector<Rgb> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  Rgb* out = pixels.data();
  const std::size_t entries = table_.size();
  const auto lookup = [&](unsigned index) { return index < entries ? table_[index] : kBlack; };
  for (int y = 0; y < height_; ++y) {
    const uint8_t* row = Row(y);
    switch (bits_per_pixel_) {
      case 1:
        for (int x = 0; x < width_; ++x) *out++ = lookup((row[x / 8] >> (7 - x % 8)) & 1u);
        break;
      case 4:
        for (int x = 0; x < width_; ++x) *out++ = lookup(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0Fu);
        break;
      case 8:
        for (int x = 0; x < width_; ++x) *out++ = lookup(row[x]);
        break;
      default: {
        const std::size_t step = static_cast<std::size_t>(bits_per_pixel_ / 8);
        // Moving row leaves it short of any padding, which does no harm because the next line's
        // start is taken from Row again.
        for (int x = 0; x < width_; ++x, row += step) *out++ = {row[2], row[1], row[0]};
      }
    }
  }
  return Picture::FromPixels(width_, height_, std::move(pixels));
}

}  // namespace zl::posix::gfx
