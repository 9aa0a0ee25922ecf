// Reading the size and colour table of a bitmap resource without trusting its fields.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/dib_palette.h"

namespace zl {
namespace {

// Lays out a 40-byte BITMAPINFOHEADER, the colour table and four bytes more. tableBytes is
// independent of coloursUsed, so a header can promise more colours than the block holds.
std::vector<BYTE> Dib(LONG width, LONG height, WORD bitCount, DWORD coloursUsed, std::size_t tableBytes) {
  std::vector<BYTE> bytes(40 + tableBytes + 4, 0);
  // The type of the value decides how many bytes are written, so each argument must have the exact
  // width of its header field.
  const auto put = [&bytes](std::size_t offset, auto value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
  };
  put(0, DWORD{40});
  put(4, width);
  put(8, height);
  put(12, WORD{1});
  put(14, bitCount);
  put(32, coloursUsed);
  for (std::size_t i = 0; i + 3 < tableBytes; i += 4) {  // blue, green, red as 1, 2, 3 for the first
    bytes[40 + i] = static_cast<BYTE>(1 + i);
    bytes[41 + i] = static_cast<BYTE>(2 + i);
    bytes[42 + i] = static_cast<BYTE>(3 + i);
  }
  return bytes;
}

TEST(DibLayout, TheColourTableGivesThePalette) {
  struct Case {
    const char* what;
    LONG height;
    WORD bitCount;
    DWORD coloursUsed;
    std::size_t tableBytes;
    bool readable;
    // Zero colours used means 2 to the power of the bit count: 8 bits need 256 * 4 = 1024 bytes,
    // so a table of 1000 is refused even with the four extra bytes. The row with 300 entries has
    // its full 1200 bytes, so only the count can refuse it.
    std::size_t colours;
  } cases[] = {
      {"8 bits, every colour", 5, 8, 0, 1024, true, 256},
      {"8 bits, 16 used", 5, 8, 16, 64, true, 16},
      {"4 bits", 5, 4, 0, 64, true, 16},
      {"1 bit, top-down", -5, 1, 0, 8, true, 2},
      {"24 bits: no palette", 5, 24, 0, 0, true, 0},
      {"32 bits: no palette, not 2 to the 32nd", 5, 32, 0, 0, true, 0},
      {"table past the end", 5, 8, 0, 1000, false, 0},
      {"more than 256 entries", 5, 8, 300, 1200, false, 0},
      {"no rows", 0, 8, 2, 8, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<BYTE> bytes = Dib(7, c.height, c.bitCount, c.coloursUsed, c.tableBytes);
    const auto layout = ReadDibLayout(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_EQ(layout.has_value(), c.readable);
    if (!layout) continue;
    EXPECT_EQ(layout->width, 7);
    // Height comes back positive even for the top-down bitmap, whose header says -5.
    EXPECT_EQ(layout->height, 5);
    ASSERT_EQ(layout->colours.size(), c.colours);
    if (c.colours > 0) {
      EXPECT_EQ(layout->colours[0].red, 3);  // RGBQUAD's blue, green, red order turned round
      EXPECT_EQ(layout->colours[0].green, 2);
      EXPECT_EQ(layout->colours[0].blue, 1);
    }
  }
  EXPECT_FALSE(ReadDibLayout(nullptr, 100).has_value());
  // One byte short of the header.
  const std::vector<BYTE> shortHeader(39, 0);
  EXPECT_FALSE(ReadDibLayout(shortHeader.data(), 39).has_value());
}

}  // namespace
}  // namespace zl
