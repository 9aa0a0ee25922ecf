// The Windows host's PNG writer, read back by libpng: a stream with a wrong checksum, block
// length or row layout is refused or decodes to other pixels.
#include <gtest/gtest.h>

#include "png_writer.h"
#include "posix/ui/gfx/png_io.h"

namespace zl::host {
namespace {

struct Size {
  int width;
  int height;
};

// Each pixel's colour tells where it is.
std::uint8_t Channel(int x, int y, int channel) { return static_cast<std::uint8_t>(x * 7 + y * 13 + channel * 101); }

TEST(PngWriter, WritesPixelsThatLibpngReadsBack) {
  // One pixel; rows of an odd length; more bytes than one stored block holds.
  for (const Size size : {Size{1, 1}, Size{3, 2}, Size{200, 120}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        for (int channel = 0; channel < 3; ++channel) rgb.push_back(Channel(x, y, channel));
    const std::string png = EncodePng(size.width, size.height, rgb);
    std::string error;
    const auto picture = posix::gfx::DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, &error);
    ASSERT_TRUE(picture.has_value()) << error;
    ASSERT_EQ(picture->Width(), size.width);
    ASSERT_EQ(picture->Height(), size.height);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const posix::gfx::Rgb pixel = picture->At(x, y);
        ASSERT_EQ(pixel.r, Channel(x, y, 0)) << x << ", " << y;
        ASSERT_EQ(pixel.g, Channel(x, y, 1)) << x << ", " << y;
        ASSERT_EQ(pixel.b, Channel(x, y, 2)) << x << ", " << y;
      }
  }
}

}  // namespace
}  // namespace zl::host
