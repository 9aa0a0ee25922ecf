/*
 * Converts pictures to and from PNG through libpng's png_image calls, passing pixels as packed
 * 8-bit RGB in both directions. Saving encodes the whole picture in memory before the file is
 * replaced, and loading reads the whole file before decoding it. Failures come back as nullopt or
 * false, with the reason placed in the caller's error string if there is one.
 */
#include "posix/ui/gfx/png_io.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "posix/atomic_file.h"

namespace zl::posix::gfx {
namespace {

void Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// Frees a png_image's internal state on every path.
class ImageGuard {
 public:
  explicit ImageGuard(png_image& image) : image_(image) {}
  ~ImageGuard() { png_image_free(&image_); }
  ImageGuard(const ImageGuard&) = delete;
  ImageGuard& operator=(const ImageGuard&) = delete;

 private:
  png_image& image_;
};

}  // namespace

std::optional<std::vector<uint8_t>> EncodePng(const Picture& picture, std::string* error) {
  if (picture.Width() == 0 || picture.Height() == 0) {
    Fail(error, "cannot write an empty picture as PNG");
    return std::nullopt;
  }
  // libpng treats the Rgb array as raw byte triplets, so padding in the struct would shift the
  // colours. DecodePng depends on this as well.
  static_assert(sizeof(Rgb) == 3, "Rgb must be three packed bytes");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width());
  image.height = static_cast<png_uint_32>(picture.Height());
  image.format = PNG_FORMAT_RGB;
  ImageGuard guard(image);
  // The row stride of 0 passed below means rows without padding: a row 5 pixels wide takes 15
  // bytes.
  const void* pixels = picture.Pixels().data();
  png_alloc_size_t size = 0;
  // First call: the size; second: the bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) {
    Fail(error, std::string("libpng: ") + image.message);
    return std::nullopt;
  }
  // size goes into the second call as the buffer's capacity and comes back as the bytes written,
  // hence the resize afterwards.
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr)) {
    Fail(error, std::string("libpng: ") + image.message);
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::optional<Picture> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard(image);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    Fail(error, std::string("libpng: ") + image.message);
    return std::nullopt;
  }
  // Checked on the header's values, before the pixel buffer is allocated; it also keeps both sides
  // within int for FromPixels.
  constexpr png_uint_32 kMaxSide = 1u << 15;
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    Fail(error, "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    " pixels is outside the supported 1 to 32768 per side");
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<Rgb> pixels(static_cast<std::size_t>(image.width) * image.height);
  // The output format has no alpha, so libpng needs a background to compose transparent pixels
  // onto.
  png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, pixels.data(), 0, nullptr)) {
    Fail(error, std::string("libpng: ") + image.message);
    return std::nullopt;
  }
  return Picture::FromPixels(static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels));
}

std::optional<Picture> LoadPng(const std::string& path, std::string* error) {
  std::string bytes;
  if (const int failure = ReadWholeFile(path, bytes); failure != 0) {
    Fail(error, path + ": " + std::strerror(failure));
    return std::nullopt;
  }
  return DecodePng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
}

bool Picture::SavePng(const std::string& path, std::string* error) const {
  // Encoding comes first, so a picture that cannot be encoded leaves an existing file at path
  // untouched.
  const std::optional<std::vector<uint8_t>> png = EncodePng(*this, error);
  if (!png) return false;
  const int failure =
      ReplaceFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
  if (failure != 0) {
    Fail(error, path + ": " + std::strerror(failure));
    return false;
  }
  return true;
}

}  // namespace zl::posix::gfx
