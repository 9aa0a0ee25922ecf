// The drawing layer of the headless user interface (src/posix/ui/gfx): pictures and their
// cosmetic lines, the classic transparent blit on the real page logo, bitmaps and icons
// (real resources, hand-made fixtures, bad and fuzzed input), the classic 3D edges, text
// in the CJK dialog font, and PNG files read back with libpng itself.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "posix/ui/gfx/dib.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/gfx/icon.h"
#include "posix/ui/gfx/picture.h"
#include "posix/ui/gfx/png_io.h"
#include "posix/ui/gfx/sys_colors.h"
#include "posix/ui/gfx/text_renderer.h"

#ifndef ZL_RESOURCES_DIR
#error "ZL_RESOURCES_DIR must be defined as a string literal naming the resources folder"
#endif

namespace zl::posix::gfx {

// Printed by GoogleTest in failure messages.
void PrintTo(const Rgb& c, std::ostream* out) {
  *out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
// Stands in the namespace of Rect and outside the anonymous one, because GoogleTest finds PrintTo
// by argument-dependent lookup.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The three channels differ, so a swap of red and blue shows up in a comparison. The colour also
// differs from kBlack, which Picture::At gives outside the picture.
constexpr Rgb kInk{10, 20, 30};
constexpr Rgb kPaper{250, 250, 250};

// A file that cannot be opened gives an empty vector and no error here. The tests notice it when
// the parser refuses the empty input.
std::vector<uint8_t> ReadResource(const std::string& name) {
  std::ifstream in(std::string(ZL_RESOURCES_DIR) + "/art/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixels of picture that are not `other`.
Pixels PixelsNot(const Picture& picture, Rgb other) {
  // A set, so that comparisons depend on which pixels are lit and not on the order in which they
  // were drawn. A pixel drawn twice counts once.
  Pixels lit;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y) != other) lit.insert({x, y});
    }
  }
  return lit;
}

// Draws one line on a fresh 16 x 16 picture. Coordinates must stay within 0 to 15, as pixels
// beyond that are clipped and would be absent from the result.
Pixels LinePixels(int x0, int y0, int x1, int y1) {
  Picture picture(16, 16, kPaper);
  picture.Line(x0, y0, x1, y1, kInk);
  return PixelsNot(picture, kPaper);
}

// ---- Pictures ---------------------------------------------------------------------------

TEST(GfxPicture, StartsFilledAndClipsSetAndAt) {
  // Width and height differ, so that mixing them up fails.
  Picture picture(4, 3, kPaper);
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_EQ(picture.At(3, 2), kPaper);
  // The three writes are each one step outside: left of column 0, at column 4 of a width of 4, and
  // at row 3 of a height of 3. They must be ignored and must not wrap into a neighbouring row.
  picture.Set(-1, 0, kInk);
  picture.Set(4, 0, kInk);
  picture.Set(0, 3, kInk);
  EXPECT_TRUE(PixelsNot(picture, kPaper).empty());
  // Reading outside gives black and not the fill colour, so a caller cannot tell it from a black
  // pixel inside.
  EXPECT_EQ(picture.At(-1, 0), kBlack);
  picture.Set(2, 1, kInk);
  EXPECT_EQ(PixelsNot(picture, kPaper), (Pixels{{2, 1}}));
}

// A line includes its start and excludes its end, as GDI's LineTo does. From x = 1 to 5 it lights
// 1 to 4, but from 5 to 1 it lights 5 to 2, so reversing a line changes its pixels.
TEST(GfxPicture, LineLeavesOutItsEndPoint) {
  EXPECT_EQ(LinePixels(1, 2, 5, 2), (Pixels{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  EXPECT_EQ(LinePixels(5, 2, 1, 2), (Pixels{{5, 2}, {4, 2}, {3, 2}, {2, 2}}));
  EXPECT_EQ(LinePixels(3, 1, 3, 4), (Pixels{{3, 1}, {3, 2}, {3, 3}}));
  EXPECT_EQ(LinePixels(3, 3, 3, 3), Pixels{});  // LineTo the current position
  EXPECT_EQ(LinePixels(0, 0, 1, 0), (Pixels{{0, 0}}));
}

// Where the ideal line passes halfway between two pixels, the smaller coordinate wins, whatever
// the direction of drawing. Other lines light the nearest pixel.
TEST(GfxPicture, DiagonalLinesLightTheBresenhamPixelsWithWindowsTies) {
  EXPECT_EQ(LinePixels(0, 0, 3, 3), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(LinePixels(3, 0, 0, 3), (Pixels{{3, 0}, {2, 1}, {1, 2}}));
  // x-major; at x = 1 and 3 the line passes exactly between two pixels: the upper one.
  EXPECT_EQ(LinePixels(0, 0, 4, 2), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
  // The line above drawn backwards. At x = 3 the ideal y is 1.5 and at x = 1 it is 0.5; both still
  // go to the upper pixel, 1 and 0, so the tie rule does not turn round with the direction.
  EXPECT_EQ(LinePixels(4, 2, 0, 0), (Pixels{{4, 2}, {3, 1}, {2, 1}, {1, 0}}));
  // A rising line, y = 3 - x / 2: at x = 1, 3 and 5 the ideal y is 2.5, 1.5 and 0.5, which gives
  // 2, 1 and 0.
  EXPECT_EQ(LinePixels(0, 3, 6, 0), (Pixels{{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 0}}));
  // y-major; a tie goes to the left pixel.
  EXPECT_EQ(LinePixels(0, 0, 1, 2), (Pixels{{0, 0}, {0, 1}}));
  // At y = 1 the ideal x is 0.5, so the left pixel 0 is lit, just as in the forward direction.
  EXPECT_EQ(LinePixels(1, 2, 0, 0), (Pixels{{1, 2}, {0, 1}}));
  EXPECT_EQ(LinePixels(0, 0, 1, 3), (Pixels{{0, 0}, {0, 1}, {1, 2}}));
  // Here x = 2 - 0.4 y: the values 1.6, 1.2, 0.8 and 0.4 for y = 1 to 4 round to 2, 1, 1 and 0,
  // with no tie.
  EXPECT_EQ(LinePixels(2, 0, 0, 5), (Pixels{{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}));
  // No tie: every pixel is the nearest one in its column.
  EXPECT_EQ(LinePixels(0, 0, 5, 2), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
}

// Clipping may only hide pixels. If a line were cut at the edge and started afresh from there, its
// rounding could shift, so the clipped picture is compared with the same columns of the unclipped
// one.
TEST(GfxPicture, LinesAreClippedWithoutChangingTheirPixels) {
  Picture whole(16, 16, kPaper);
  // The line is y = 2 + x / 2, starting left of and above the picture. Every odd x is a tie, which
  // makes a shifted start easy to see.
  whole.Line(-10, -3, 14, 9, kInk);
  Picture clipped(16, 16, kPaper);
  // Right and bottom are excluded, so this leaves columns 2 to 8.
  clipped.SetClip({2, 0, 9, 16});
  clipped.Line(-10, -3, 14, 9, kInk);
  Pixels expected;
  for (const auto& [x, y] : PixelsNot(whole, kPaper)) {
    if (x >= 2 && x < 9) expected.insert({x, y});
  }
  // Two empty sets would also be equal, so the comparison below means something only if the line
  // crosses the clip.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(PixelsNot(clipped, kPaper), expected);
  // Far outside: nothing, quickly.
  clipped.ResetClip();
  // The vertical distance is INT_MAX exactly, so it just fits an int, while twice that would not.
  // Stepping through it pixel by pixel would take about two thousand million steps. The check is
  // that the call returns.
  clipped.Line(INT_MIN / 2, INT_MIN / 2, INT_MIN / 2 + 5, INT_MAX / 2, kInk);
}

// Each segment leaves out its end, which the next segment then lights as its start, so only the
// very last point stays unlit.
TEST(GfxPicture, PolylineDrawsEveryPointButTheLast) {
  Picture picture(8, 8, kPaper);
  // A closed outline: the last point equals the first and is lit as the start of the first
  // segment. The four sides give 3 + 2 + 3 + 2 = 10 pixels.
  picture.Polyline({{1, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 1}}, kInk);
  EXPECT_EQ(PixelsNot(picture, kPaper),
            (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}));
  Picture open(8, 8, kPaper);
  // An open outline, where the last point (5, 1) has no later segment to light it. The corner (1,
  // 1) is lit by the second segment.
  open.Polyline({{1, 5}, {1, 1}, {5, 1}}, kInk);
  EXPECT_EQ(open.At(1, 5), kInk);
  EXPECT_EQ(open.At(1, 1), kInk);
  EXPECT_EQ(open.At(4, 1), kInk);
  EXPECT_EQ(open.At(5, 1), kPaper);
}

// The frame of DrawPreviewBitmap for a W x H bitmap at (x, y).
TEST(GfxPicture, DrawsThePreviewFrameOfTheSpecification) {
  // With these numbers the bits fill columns 5 to 14 and rows 4 to 9, and the frame takes two more
  // pixels on each side: columns 3 to 16 and rows 2 to 11.
  const int x = 3;
  const int y = 2;
  const int w = 10;
  const int h = 6;
  const Rgb face = SysColor(COLOR_BTNFACE);
  const Rgb shadow = SysColor(COLOR_BTNSHADOW);
  const Rgb highlight = SysColor(COLOR_BTNHIGHLIGHT);
  Picture picture(20, 14, face);
  picture.FillRect(x + 2, y + 2, x + 2 + w, y + 2 + h, kInk);  // the bits
  // From (4, 9) up to (4, 3), then right towards (15, 3), which is left out. The black line
  // therefore runs above and to the left of the bits only.
  picture.Polyline({{x + 1, y + h + 1}, {x + 1, y + 1}, {x + w + 2, y + 1}}, kBlack);
  // Ends at (16, 2), which stays unlit here and is the first point of the highlight. The two
  // outlines share no pixel, so their order does not matter.
  picture.Polyline({{x, y + h + 2}, {x, y}, {x + w + 3, y}}, shadow);
  picture.Polyline({{x + w + 3, y}, {x + w + 3, y + h + 3}, {x, y + h + 3}}, highlight);
  // Top-left: the shadow line outside the black one.
  EXPECT_EQ(picture.At(x, y), shadow);
  EXPECT_EQ(picture.At(x + 1, y + 1), kBlack);
  EXPECT_EQ(picture.At(x + 1, y + h + 1), kBlack);
  EXPECT_EQ(picture.At(x + 1, y + h + 2), face);  // the black line's start is its last pixel
  EXPECT_EQ(picture.At(x + w + 1, y + 1), kBlack);
  EXPECT_EQ(picture.At(x + w + 2, y + 1), face);  // end point left out
  EXPECT_EQ(picture.At(x, y + h + 2), shadow);
  EXPECT_EQ(picture.At(x + w + 2, y), shadow);
  EXPECT_EQ(picture.At(x + w + 3, y), highlight);  // drawn by the highlight's first line
  EXPECT_EQ(picture.At(x + w + 3, y + h + 3), highlight);
  EXPECT_EQ(picture.At(x + 1, y + h + 3), highlight);
  EXPECT_EQ(picture.At(x, y + h + 3), face);  // end point left out
  EXPECT_EQ(picture.At(x + 2, y + 2), kInk);
  EXPECT_EQ(picture.At(x + w + 1, y + h + 1), kInk);
}

// Rectangles include left and top and exclude right and bottom, both when filled and when framed.
TEST(GfxPicture, FillRectAndFrameRectKeepToTheirBounds) {
  Picture picture(10, 10, kPaper);
  picture.FillRect(2, 3, 5, 6, kInk);
  Pixels filled;
  for (int y = 3; y < 6; ++y) {
    for (int x = 2; x < 5; ++x) filled.insert({x, y});
  }
  EXPECT_EQ(PixelsNot(picture, kPaper), filled);

  Picture framed(10, 10, kPaper);
  framed.FrameRect(1, 2, 7, 6, kInk);
  Pixels border;
  // The frame is one pixel wide and lies inside the rectangle: for 1, 2, 7, 6 the border is at
  // columns 1 and 6 and rows 2 and 5.
  for (int x = 1; x < 7; ++x) border.insert({x, 2}), border.insert({x, 5});
  for (int y = 2; y < 6; ++y) border.insert({1, y}), border.insert({6, y});
  EXPECT_EQ(PixelsNot(framed, kPaper), border);

  Picture nothing(10, 10, kPaper);
  nothing.FillRect(5, 5, 5, 9, kInk);  // empty
  nothing.FillRect(6, 5, 4, 9, kInk);  // inverted
  nothing.FrameRect(3, 3, 3, 3, kInk);
  // Not empty, but wholly to the left of the picture, so clipping leaves nothing of it.
  nothing.FillRect(-100, -100, -1, 100, kInk);
  EXPECT_TRUE(PixelsNot(nothing, kPaper).empty());

  Picture edge(4, 4, kPaper);
  edge.FillRect(-5, -5, 100, 1, kInk);
  // Only row 0 lies in both the rectangle and the picture: 4 pixels.
  EXPECT_EQ(PixelsNot(edge, kPaper).size(), 4u);
  // The fill below asks for the whole picture, but only columns 1 and 2 may change.
  edge.SetClip({1, 0, 3, 4});
  edge.FillRect(0, 0, 4, 4, kWhite);
  EXPECT_EQ(edge.At(0, 3), kPaper);
  EXPECT_EQ(edge.At(1, 3), kWhite);
  EXPECT_EQ(edge.At(3, 3), kPaper);
}

TEST(GfxPicture, BlitCopiesAndClips) {
  Picture source(3, 2);
  for (int y = 0; y < 2; ++y) {
    // Each source pixel carries its own position, 10 x in red and 10 y in green, so the checks can
    // tell which source pixel landed where.
    for (int x = 0; x < 3; ++x) source.Set(x, y, {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 7});
  }
  Picture target(4, 4, kPaper);
  // Row -1 of the target falls away, so the source's row 1 lands on row 0. Its columns 0 and 1
  // land on 2 and 3 and its column 2 falls off the right edge: two pixels in all.
  target.Blit(source, 2, -1);
  EXPECT_EQ(target.At(2, 0), (Rgb{0, 10, 7}));
  EXPECT_EQ(target.At(3, 0), (Rgb{10, 10, 7}));
  EXPECT_EQ(PixelsNot(target, kPaper).size(), 2u);
  Picture part(4, 4, kPaper);
  // The source rectangle takes columns 1 and 2 of row 0; the target position is that of the
  // rectangle's corner and not of the whole source.
  part.Blit(source, Rect{1, 0, 3, 1}, 0, 3);
  EXPECT_EQ(part.At(0, 3), (Rgb{10, 0, 7}));
  EXPECT_EQ(part.At(1, 3), (Rgb{20, 0, 7}));
  EXPECT_EQ(PixelsNot(part, kPaper).size(), 2u);
}

// ---- The transparent blit on the real page logo --------------------------------------

Rgb Background(int x, int y) {
  // Within 160 x 40 every pixel has a different colour: blue, from 200 down to 41, tells the
  // column and green, from 0 to 195, tells the row. A background pixel shifted by one place is
  // therefore noticed. Red wraps past 255, which does no harm.
  return {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(200 - x)};
}

// Runs the blit twice, once as separate mask, AND and OR steps and once as the single call
// BlitMasked, and requires the same screen from both.
TEST(GfxPicture, MaskedBlitOfThePageLogoShowsTheBackgroundWhereItIsMagenta) {
  std::string error;
  const std::optional<Dib> dib = Dib::Parse(ReadResource("6052_page_logo.bmp"), &error);
  ASSERT_TRUE(dib) << error;
  const Picture logo = dib->ToPicture();
  ASSERT_EQ(logo.Width(), 140);
  ASSERT_EQ(logo.Height(), 23);

  Picture screen(160, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 160; ++x) screen.Set(x, y, Background(x, y));
  }
  const Picture before = screen;
  const int left = 11;
  const int top = 9;

  // The method step by step: mask, blackened copy, AND, OR.
  const Mask mask = MaskFromColour(logo, kMagenta);
  // The masked pixels must be black in the copy, because the OR step would otherwise mix magenta
  // into the background.
  const Picture copy = BlackenMasked(logo, mask);
  Picture steps = screen;
  // The AND keeps the background where the mask is set and blackens the rest, which leaves a black
  // hole in the logo's shape for the OR to fill.
  steps.AndMask(mask, left, top);
  int magenta = 0;
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 140; ++x) {
      const bool transparent = logo.At(x, y) == kMagenta;
      magenta += transparent;
      ASSERT_EQ(mask.At(x, y), transparent);
      ASSERT_EQ(copy.At(x, y), transparent ? kBlack : logo.At(x, y));
      ASSERT_EQ(steps.At(left + x, top + y), transparent ? Background(left + x, top + y) : kBlack);
    }
  }
  // Both kinds of pixel must be plentiful, or the checks in the loop would prove little about one
  // of them.
  EXPECT_GT(magenta, 500);
  EXPECT_GT(140 * 23 - magenta, 300);
  // OR with black changes nothing on either side: in the hole the logo's colour lands on black,
  // and around it the black of the copy lands on the background.
  steps.OrPaint(copy, left, top);

  screen.BlitMasked(logo, left, top);
  EXPECT_EQ(screen, steps);
  // Goes over the whole screen and not just the logo's area, so that a pixel written outside it is
  // caught too.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 160; ++x) {
      const bool inside = x >= left && x < left + 140 && y >= top && y < top + 23;
      const Rgb expected =
          inside && logo.At(x - left, y - top) != kMagenta ? logo.At(x - left, y - top) : before.At(x, y);
      ASSERT_EQ(screen.At(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

// ---- Bitmaps ----------------------------------------------------------------------------

void Put16(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  // Little-endian, as BMP and ICO files store numbers: 0x0102 becomes the bytes 02 01. The caller
  // must make sure that both bytes lie inside out.
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  // Takes the value as unsigned, so a negative height arrives as its two's complement and is
  // written bit for bit.
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A BMP file written by hand. pixel(x, y) gives, with y counted from the top, a
// colour-table index (bpp <= 8) or 0xRRGGBB.
std::vector<uint8_t> MakeBmp(int width, int height, int bpp, const std::vector<Rgb>& table, uint32_t clr_used,
                             bool top_down, const std::function<uint32_t(int, int)>& pixel) {
  // Rows are padded to a multiple of 4 bytes: 11 pixels at 1 bit give (11 + 31) / 32 * 4 = 4, and
  // 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * bpp + 31) / 32 * 4;
  // The file header, the info header and 4 bytes for each table entry: with 4 entries the pixels
  // start at 54 + 16 = 70.
  const std::size_t offset = 14 + 40 + 4 * table.size();
  // Starts as zeros. The 1 and 4 bit cases below rely on it, as they OR their pixels into the row,
  // and so do the fields not written here, such as a compression of 0 for plain pixels.
  std::vector<uint8_t> out(offset + stride * height);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<uint32_t>(out.size()));
  Put32(out, 10, static_cast<uint32_t>(offset));
  Put32(out, 14, 40);
  Put32(out, 18, static_cast<uint32_t>(width));
  // A negative height is how the format marks rows stored from the top down.
  Put32(out, 22, static_cast<uint32_t>(top_down ? -height : height));
  Put16(out, 26, 1);
  Put16(out, 28, static_cast<uint32_t>(bpp));
  Put32(out, 34, static_cast<uint32_t>(stride * height));
  // Passed separately from the table, so a test can write 0, which means the full table for the
  // depth, or a count that does not match the table.
  Put32(out, 46, clr_used);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Table entries are stored as blue, green, red and a fourth byte, which stays 0.
    out[54 + 4 * i] = table[i].b;
    out[55 + 4 * i] = table[i].g;
    out[56 + 4 * i] = table[i].r;
  }
  for (int stored = 0; stored < height; ++stored) {
    // Bottom-up files store the last row first: with 4 rows, stored row 0 is y = 3.
    const int y = top_down ? stored : height - 1 - stored;
    uint8_t* row = out.data() + offset + stride * stored;
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixel(x, y);
      switch (bpp) {
        // The leftmost pixel is the highest bit: x = 0 goes to bit 7 of byte 0, and x = 10 to bit
        // 5 of byte 1.
        case 1: row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
        // Two pixels share a byte, and the even x takes the high half.
        case 4: row[x / 2] |= static_cast<uint8_t>((v & 15) << (x % 2 == 0 ? 4 : 0)); break;
        case 8: row[x] = static_cast<uint8_t>(v); break;
        default: {
          // 24 and 32 bits share this branch: blue, green, red from the low byte up. At 32 bits
          // the fourth byte stays 0.
          uint8_t* p = row + x * (bpp / 8);
          p[0] = static_cast<uint8_t>(v);
          p[1] = static_cast<uint8_t>(v >> 8);
          p[2] = static_cast<uint8_t>(v >> 16);
        }
      }
    }
  }
  return out;
}

TEST(GfxDib, ReadsTheRealArtwork) {
  struct Expected {
    const char* name;
    int width;
    int height;
  };
  for (const Expected& e :
       {Expected{"6050_preview_colour.bmp", 190, 155}, Expected{"6051_preview_grey.bmp", 190, 155},
        Expected{"6052_page_logo.bmp", 140, 23}, Expected{"6053_quality_fine.bmp", 180, 117},
        Expected{"6054_quality_normal.bmp", 180, 117}, Expected{"6055_quality_fast.bmp", 180, 117}}) {
    SCOPED_TRACE(e.name);
    std::string error;
    const std::optional<Dib> dib = Dib::Parse(ReadResource(e.name), &error);
    ASSERT_TRUE(dib) << error;
    EXPECT_EQ(dib->Width(), e.width);
    EXPECT_EQ(dib->Height(), e.height);
    EXPECT_EQ(dib->BitsPerPixel(), 8);
    EXPECT_EQ(dib->ColourTable().size(), 256u);
    EXPECT_FALSE(dib->TopDown());
    const Picture picture = dib->ToPicture();
    EXPECT_EQ(picture.Width(), e.width);
    // The bottom-right pixel is the far end of the picture; the converted picture must agree there
    // with a lookup of the index in the colour table.
    EXPECT_EQ(picture.At(e.width - 1, e.height - 1), dib->ColourTable()[dib->IndexAt(e.width - 1, e.height - 1)]);
  }
  std::string error;
  const std::optional<Dib> grey = Dib::Parse(ReadResource("6051_preview_grey.bmp"), &error);
  ASSERT_TRUE(grey) << error;
  // Entry i must be the grey of level i, so that an index in this bitmap is at the same time its
  // brightness.
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<uint8_t>(i);
    ASSERT_EQ(grey->ColourTable()[static_cast<std::size_t>(i)], (Rgb{v, v, v}));
  }
  const std::optional<Dib> logo = Dib::Parse(ReadResource("6052_page_logo.bmp"), &error);
  ASSERT_TRUE(logo) << error;
  EXPECT_EQ(logo->At(0, 0), kMagenta);
  EXPECT_EQ(logo->At(139, 22), kMagenta);
  // The mark's top-left square (orange, 6 x 6 pixels at (3, 2)) shows that rows are read
  // top-down from bottom-up storage.
  EXPECT_EQ(logo->At(3, 2), (Rgb{242, 140, 40}));
  EXPECT_EQ(logo->At(8, 7), (Rgb{242, 140, 40}));
  // The rows just above and just below the square, which covers rows 2 to 7, pin its position to
  // the pixel.
  EXPECT_EQ(logo->At(3, 1), kMagenta);
  EXPECT_EQ(logo->At(3, 8), kMagenta);
}

// Gives 1 for x = 0, 3 in row 0, for x = 1, 4 in row 1 and for x = 2, 5 in row 2. Neighbouring
// rows differ, so rows read in the wrong order fail the comparison.
uint32_t Checker(int x, int y) { return static_cast<uint32_t>((x + 2 * y) % 3 == 0); }

TEST(GfxDib, ReadsHandMadeBitmapsOfEveryDepthAndOrder) {
  const std::vector<Rgb> two{{1, 2, 3}, {200, 100, 50}};
  std::vector<Rgb> sixteen;
  // Sixteen different colours, so that comparing colours also proves that the right index was
  // read.
  for (int i = 0; i < 16; ++i) sixteen.push_back({static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i), 9});
  const auto nibble = [](int x, int y) { return static_cast<uint32_t>((x * 3 + y * 5) % 16); };
  // Red grows with x, and green and blue grow with y: (1, 1) is 0x112131. At these small sizes no
  // channel carries over into the next.
  const auto colour = [](int x, int y) { return static_cast<uint32_t>(0x102030 + x * 0x010000 + y * 0x000101); };

  for (const bool top_down : {false, true}) {
    SCOPED_TRACE(top_down ? "top-down" : "bottom-up");
    std::string error;
    // 1 bpp, 11 x 3: rows padded to 4 bytes; biClrUsed 0 means 2 entries.
    const std::optional<Dib> one = Dib::Parse(MakeBmp(11, 3, 1, two, 0, top_down, Checker), &error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(one->BitsPerPixel(), 1);
    EXPECT_EQ(one->TopDown(), top_down);
    // Only the 3 colour bytes of an entry count; the table's length comes from the depth, since
    // the header's count is 0.
    EXPECT_EQ(one->ColourTable(), two);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 11; ++x) {
        ASSERT_EQ(one->IndexAt(x, y), Checker(x, y)) << x << "," << y;
        ASSERT_EQ(one->At(x, y), two[Checker(x, y)]);
      }
    }
    // 4 bpp, 5 x 4, biClrUsed 0 means 16 entries.
    const std::optional<Dib> four = Dib::Parse(MakeBmp(5, 4, 4, sixteen, 0, top_down, nibble), &error);
    ASSERT_TRUE(four) << error;
    EXPECT_EQ(four->ColourTable().size(), 16u);
    const Picture four_picture = four->ToPicture();
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        ASSERT_EQ(four->IndexAt(x, y), nibble(x, y));
        ASSERT_EQ(four_picture.At(x, y), sixteen[nibble(x, y)]);
      }
    }
    // 24 bpp, 3 x 2 (9-byte rows padded to 12), and 32 bpp.
    for (const int bpp : {24, 32}) {
      const std::optional<Dib> rgb = Dib::Parse(MakeBmp(3, 2, bpp, {}, 0, top_down, colour), &error);
      ASSERT_TRUE(rgb) << error;
      EXPECT_TRUE(rgb->ColourTable().empty());
      // Pixels of 24 and 32 bits hold colours and not indexes, so the index reads as 0.
      EXPECT_EQ(rgb->IndexAt(1, 1), 0);
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
          const uint32_t v = colour(x, y);
          ASSERT_EQ(rgb->At(x, y),
                    (Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}));
        }
      }
    }
  }
  // A short table: biClrUsed 3 at 8 bpp; an index past it reads black.
  std::string error;
  // The pixels are 0, 2, 4 and 6, twice their x. Index 2 is the last valid entry, while 4 and 6
  // lie past the table.
  const std::vector<Rgb> three{{9, 9, 9}, {50, 60, 70}, {1, 1, 1}};
  const std::optional<Dib> short_table =
      Dib::Parse(MakeBmp(4, 1, 8, three, 3, false, [](int x, int) { return static_cast<uint32_t>(x * 2); }), &error);
  ASSERT_TRUE(short_table) << error;
  EXPECT_EQ(short_table->ColourTable().size(), 3u);
  EXPECT_EQ(short_table->At(1, 0), three[2]);
  // The index comes back as stored, even past the table; only the lookup of its colour turns to
  // black.
  EXPECT_EQ(short_table->IndexAt(2, 0), 4);
  EXPECT_EQ(short_table->At(2, 0), kBlack);
  EXPECT_EQ(short_table->At(4, 0), kBlack);  // outside
}

// The base that the refusal tests damage: rows of 6 bytes padded to 8, pixels from offset 70, and
// 70 + 4 * 8 = 102 bytes in all.
std::vector<uint8_t> SmallBmp() { return MakeBmp(6, 4, 8, std::vector<Rgb>(4, Rgb{1, 2, 3}), 4, false, Checker); }

std::string ParseError(const std::vector<uint8_t>& bytes) {
  std::string error;
  const std::optional<Dib> dib = Dib::Parse(bytes, &error);
  // Success gives a text as well, so a damaged file that is wrongly accepted fails the search for
  // its message.
  return dib ? "parsed" : error;
}

TEST(GfxDib, RefusesBadInputWithASpecificMessage) {
  // If the base itself were refused, the cases below could fail for a reason other than the field
  // they change.
  ASSERT_EQ(ParseError(SmallBmp()), "parsed");
  // Damages one header field of a fresh copy. The 16-bit fields at 26 and 28 need word = true,
  // because a 32-bit write would also overwrite the field after them.
  const auto with = [](std::size_t at, uint32_t value, bool word = false) {
    std::vector<uint8_t> bytes = SmallBmp();
    word ? Put16(bytes, at, value) : Put32(bytes, at, value);
    return bytes;
  };
  const auto contains = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  EXPECT_TRUE(contains(ParseError({}), "shorter than its 14-byte BITMAPFILEHEADER"));
  std::vector<uint8_t> not_bmp = SmallBmp();
  not_bmp[0] = 'X';
  EXPECT_TRUE(contains(ParseError(not_bmp), "not a BMP file"));
  std::vector<uint8_t> short_header = SmallBmp();
  // 30 bytes less the file header of 14 leave the 16 that the message names.
  short_header.resize(30);
  EXPECT_TRUE(contains(ParseError(short_header), "bitmap header truncated: 16 bytes"));
  EXPECT_TRUE(contains(ParseError(with(14, 12)), "BITMAPCOREHEADER"));
  EXPECT_TRUE(contains(ParseError(with(14, 41)), "unknown bitmap header size 41"));
  EXPECT_TRUE(contains(ParseError(with(30, 1)), "RLE-compressed bitmaps (BI_RLE8) are not supported"));
  EXPECT_TRUE(contains(ParseError(with(30, 2)), "BI_RLE4"));
  EXPECT_TRUE(contains(ParseError(with(30, 3)), "BI_BITFIELDS"));
  EXPECT_TRUE(contains(ParseError(with(28, 16, true)), "16 bits per pixel is not supported"));
  EXPECT_TRUE(contains(ParseError(with(26, 2, true)), "biPlanes is 2"));
  EXPECT_TRUE(contains(ParseError(with(46, 257)), "colour table of 257 entries exceeds the limit of 256"));
  // Four bytes for each of so many entries would overflow 32-bit arithmetic, so the limit has to
  // be checked before the table's size is worked out.
  EXPECT_TRUE(contains(ParseError(with(46, 0xFFFFFFFF)), "exceeds the limit of 256"));
  // Within the limit of 256, but 200 entries need 800 bytes and the file has 102.
  EXPECT_TRUE(contains(ParseError(with(46, 200)), "colour table of 200 entries runs past the end"));
  EXPECT_TRUE(contains(ParseError(with(18, 0)), "biWidth 0 is not positive"));
  // This is the most negative value when read as signed, so it must be refused as a width.
  EXPECT_TRUE(contains(ParseError(with(18, 0x80000000)), "is not positive"));
  EXPECT_TRUE(contains(ParseError(with(22, 0)), "biHeight is 0"));
  EXPECT_TRUE(contains(ParseError(with(18, 0x7FFFFFFF)), "exceeds the limit of 32768 per side"));
  // The same bits as a height would mean top-down, but INT_MIN has no positive counterpart in an
  // int. The size limit must catch it without a plain negation.
  EXPECT_TRUE(contains(ParseError(with(22, 0x80000000)), "exceeds the limit of 32768 per side"));
  EXPECT_TRUE(contains(ParseError(with(22, 0x7FFFFFFF)), "exceeds the limit"));
  // Below the limit of 32768, so it gets as far as the comparison with the data: 30000 rows of 8
  // bytes are not there.
  EXPECT_TRUE(contains(ParseError(with(22, 30000)), "pixel data past the end"));
  // Adding the 32 bytes of pixels to this offset in 32 bits would wrap round to 16 and seem to
  // fit, so the sum needs a wider type.
  EXPECT_TRUE(contains(ParseError(with(10, 0xFFFFFFF0)), "pixel data past the end"));
  // Such an offset does lie inside the file, but it would read header bytes as pixels.
  EXPECT_TRUE(contains(ParseError(with(10, 20)), "lies inside the headers or colour table"));
  std::vector<uint8_t> truncated = SmallBmp();
  truncated.pop_back();
  EXPECT_EQ(ParseError(truncated),
            "pixel data past the end: 4 rows of 8 bytes at offset 70 need 102 bytes, the data has 101");
  // The error argument may be left out.
  EXPECT_FALSE(Dib::Parse(truncated, nullptr));
}

// Every successfully parsed bitmap is read in full, so that a wrong size would be caught
// by the sanitizers.
void ReadAll(const Dib& dib) {
  // ASSERT macros return from the function they stand in, which is why this returns nothing; the
  // caller goes on after a failure here.
  const Picture picture = dib.ToPicture();
  ASSERT_EQ(picture.Width(), dib.Width());
  ASSERT_EQ(picture.Height(), dib.Height());
  unsigned sum = 0;
  for (int y = 0; y < dib.Height(); ++y) {
    // IndexAt is called for direct-colour bitmaps too, where it yields 0. The sum is unsigned, so
    // it may wrap without harm.
    for (int x = 0; x < dib.Width(); ++x) sum += dib.IndexAt(x, y);
  }
  (void)sum;
}

TEST(GfxDib, SurvivesTruncationsAndBitFlipsOfARealBitmap) {
  const std::vector<uint8_t> original = ReadResource("6052_page_logo.bmp");
  // 54 bytes of headers, 1024 of colour table and 140 * 23 = 3220 of pixels make 4298. Nothing
  // follows the last row, so every shorter prefix must be refused.
  ASSERT_EQ(original.size(), 4298u);
  for (std::size_t size = 0; size < original.size(); ++size) {
    const std::span<const uint8_t> prefix(original.data(), size);
    std::string error;
    ASSERT_FALSE(Dib::Parse(prefix, &error)) << "a prefix of " << size << " bytes parsed";
    ASSERT_FALSE(error.empty());
  }
  int parsed = 0;
  int refused = 0;
  // Both outcomes are accepted, since many flips leave a valid bitmap. What counts is that a
  // parsed one can be read in full and a refused one has a message.
  const auto attempt = [&](const std::vector<uint8_t>& bytes) {
    std::string error;
    const std::optional<Dib> dib = Dib::Parse(bytes, &error);
    if (dib) {
      ++parsed;
      ReadAll(*dib);
    } else {
      ++refused;
      ASSERT_FALSE(error.empty());
    }
  };
  // Every bit of the headers and of the start of the colour table, one at a time.
  for (std::size_t at = 0; at < 14 + 40 + 64; ++at) {
    // 118 bytes of 8 bits give 944 files, each with a single bit turned over.
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<uint8_t> bytes = original;
      bytes[at] ^= static_cast<uint8_t>(1 << bit);
      attempt(bytes);
    }
  }
  // Several random flips at once, anywhere, many of them in the headers; and truncated.
  std::mt19937 random(20240601);
  // The seed is fixed and the numbers are cut down by remainders, so each run makes the same
  // files; the standard distributions may differ between libraries.
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = original;
    const int flips = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < flips; ++i) {
      // Two draws in three aim at the 54 header bytes, because a flip in a pixel only changes an
      // index.
      const std::size_t at = random() % 3 == 0 ? random() % bytes.size() : random() % 54;
      bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
    }
    // About one file in four is also cut to a random shorter length, which may be 0.
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    attempt(bytes);
  }
  // Floors for both outcomes. If nearly all files were refused, ReadAll would hardly run, and if
  // nearly all parsed, the refusals would go untested.
  EXPECT_GT(parsed, 100);
  EXPECT_GT(refused, 100);
}

// ---- Icons ------------------------------------------------------------------------------

// The 16 x 16 image of icon 7000, as resources/art/make_art.py draws it.
constexpr const char* kNotice16[] = {
    ".......##.......", "......#YY#......", "......#YY#......", ".....#YYYY#.....",
    ".....#Y##Y#.....", "....#YY##YY#....", "....#YY##YY#....", "...#YYY##YYY#...",
    "...#YYY##YYY#...", "..#YYYYYYYYYY#..", "..#YYYY##YYYY#..", ".#YYYYY##YYYYY#.",
    ".#YYYYYYYYYYYY#.", "################", "................", "................",
};

TEST(GfxIcon, ReadsBothSizesOfTheNoticeIcon) {
  const std::vector<uint8_t> bytes = ReadResource("7000_notice.ico");
  std::string error;
  const std::optional<IconFile> file = IconFile::Parse(bytes, &error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->Entries().size(), 2u);
  EXPECT_EQ(file->Entries()[0].width, 32);
  EXPECT_EQ(file->Entries()[1].width, 16);

  // Looks the image up by its side in pixels and not by its place in the directory.
  const std::optional<Icon> small = file->Image(16, &error);
  ASSERT_TRUE(small) << error;
  EXPECT_EQ(small->Width(), 16);
  EXPECT_EQ(small->bits_per_pixel, 4);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const char mark = kNotice16[y][x];
      ASSERT_EQ(small->mask.At(x, y), mark == '.') << x << "," << y;
      // Transparent pixels are black in the picture as well, so only the mask tells them from the
      // black outline.
      ASSERT_EQ(small->picture.At(x, y), mark == 'Y' ? (Rgb{255, 255, 0}) : kBlack) << x << "," << y;
    }
  }

  // The single-call form: parses the file and picks the image of that size.
  const std::optional<Icon> large = ReadIcon(bytes, 32, &error);
  ASSERT_TRUE(large) << error;
  EXPECT_EQ(large->Width(), 32);
  EXPECT_EQ(large->Height(), 32);
  EXPECT_TRUE(large->mask.At(0, 0));  // a transparent corner
  EXPECT_TRUE(large->mask.At(31, 31));
  EXPECT_FALSE(large->mask.At(16, 8));  // inside the triangle: yellow
  EXPECT_EQ(large->picture.At(16, 8), (Rgb{255, 255, 0}));
  EXPECT_FALSE(large->mask.At(16, 24));  // the exclamation mark's dot
  EXPECT_EQ(large->picture.At(16, 24), kBlack);
  // Rough bounds: at least 200 pixels on each side of the mask, so neither an empty nor a full
  // mask passes.
  EXPECT_GT(large->mask.Count(), 200);
  EXPECT_LT(large->mask.Count(), 32 * 32 - 200);

  // Drawn: transparent pixels keep the background.
  Picture screen(20, 20, SysColor(COLOR_BTNFACE));
  // Drawn at (2, 3), so the checks below add that offset to positions in kNotice16: row 0 column 7
  // is outline, row 1 column 7 is yellow and row 13 starts with outline.
  DrawIcon(screen, *small, 2, 3);
  EXPECT_EQ(screen.At(2, 3), SysColor(COLOR_BTNFACE));
  EXPECT_EQ(screen.At(2 + 7, 3 + 0), kBlack);
  EXPECT_EQ(screen.At(2 + 7, 3 + 1), (Rgb{255, 255, 0}));
  EXPECT_EQ(screen.At(2 + 0, 3 + 13), kBlack);

  // A size that is absent is an error and not a reason to scale another image. The message lists
  // the sizes in the order of the directory.
  EXPECT_FALSE(file->Image(24, &error));
  EXPECT_EQ(error, "the icon has no 24x24 image (it has 32x32, 16x16)");
}

TEST(GfxIcon, RefusesBadIconsAndSurvivesFuzzing) {
  const std::vector<uint8_t> original = ReadResource("7000_notice.ico");
  std::string error;
  EXPECT_FALSE(IconFile::Parse({}, &error));
  EXPECT_NE(error.find("shorter than its 6-byte ICONDIR"), std::string::npos);
  std::vector<uint8_t> cursor = original;
  // Bytes 2 and 3 hold the type: 1 for an icon, 2 for a cursor.
  cursor[2] = 2;
  EXPECT_FALSE(IconFile::Parse(cursor, &error));
  EXPECT_EQ(error, "a cursor file, not an icon file");
  std::vector<uint8_t> outside = original;
  // The directory header takes 6 bytes, and the image's offset stands 12 bytes into the first
  // entry.
  Put32(outside, 6 + 12, 5000);
  EXPECT_FALSE(IconFile::Parse(outside, &error));
  EXPECT_NE(error.find("lies outside the file"), std::string::npos);

  // A shortened file may parse or not, and no result is required. The loop checks that neither the
  // directory nor the images make the reader fail badly.
  for (std::size_t size = 0; size < original.size(); ++size) {
    const std::optional<IconFile> file = IconFile::Parse(std::span<const uint8_t>(original.data(), size), &error);
    if (file) {
      for (const int side : {16, 32}) (void)file->Image(side, &error);
    }
  }
  std::mt19937 random(7000);
  int images = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = original;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) {
      // Mostly the directory and the two image headers.
      const std::size_t header = random() % 3;
      // Bytes 0 to 37 are the 6-byte directory header and two entries of 16 bytes; 38 to 77 are
      // the 40 bytes after them. The last third of the draws may hit any place in the file.
      const std::size_t at = header == 0 ? random() % 38 : header == 1 ? 38 + random() % 40 : random() % bytes.size();
      bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
    }
    const std::optional<IconFile> file = IconFile::Parse(bytes, &error);
    if (!file) continue;
    // Both sizes are tried, as damage to one entry can leave the other usable.
    for (const int side : {16, 32}) {
      const std::optional<Icon> icon = file->Image(side, &error);
      if (!icon) continue;
      ++images;
      // Large enough for a 32 x 32 icon at (1, 1), so DrawIcon has to go through all its pixels.
      Picture screen(40, 40, kPaper);
      DrawIcon(screen, *icon, 1, 1);
    }
  }
  // Makes sure that enough damaged files still yield an image, or the drawing would hardly be
  // exercised.
  EXPECT_GT(images, 100);
}

// ---- Edges and classic controls -----------------------------------------------------------

TEST(GfxEdges, SystemColoursAreTheClassicTheme) {
  EXPECT_EQ(SysColor(COLOR_BTNFACE), (Rgb{212, 208, 200}));
  EXPECT_EQ(SysColor(COLOR_BTNSHADOW), (Rgb{128, 128, 128}));
  EXPECT_EQ(SysColor(COLOR_BTNHIGHLIGHT), (Rgb{255, 255, 255}));
  EXPECT_EQ(SysColor(COLOR_WINDOW), (Rgb{255, 255, 255}));
  EXPECT_EQ(SysColor(COLOR_WINDOWTEXT), (Rgb{0, 0, 0}));
  EXPECT_EQ(SysColor(COLOR_GRAYTEXT), (Rgb{128, 128, 128}));
  EXPECT_EQ(SysColor(COLOR_3DDKSHADOW), (Rgb{64, 64, 64}));
  EXPECT_EQ(SysColor(COLOR_3DLIGHT), (Rgb{212, 208, 200}));
  EXPECT_EQ(SysColor(COLOR_HIGHLIGHT), (Rgb{10, 36, 106}));
  EXPECT_EQ(SysColor(COLOR_HIGHLIGHTTEXT), (Rgb{255, 255, 255}));
  // The indexes are the numbers that Windows gives these constants, so code that passes a plain
  // number gets the same colour.
  EXPECT_EQ(COLOR_WINDOW, 5);
  EXPECT_EQ(COLOR_WINDOWTEXT, 8);
  EXPECT_EQ(COLOR_HIGHLIGHT, 13);
  EXPECT_EQ(COLOR_HIGHLIGHTTEXT, 14);
  EXPECT_EQ(COLOR_BTNFACE, 15);
  EXPECT_EQ(COLOR_BTNSHADOW, 16);
  EXPECT_EQ(COLOR_GRAYTEXT, 17);
  EXPECT_EQ(COLOR_BTNTEXT, 18);
  EXPECT_EQ(COLOR_BTNHIGHLIGHT, 20);
  EXPECT_EQ(COLOR_3DDKSHADOW, 21);
  EXPECT_EQ(COLOR_3DLIGHT, 22);
  // An index outside the table, below or above, gives black and must not read past the table.
  EXPECT_EQ(SysColor(-1), kBlack);
  EXPECT_EQ(SysColor(99), kBlack);
}

TEST(GfxEdges, RaisedAndSunkenEdgesUseTheClassicColoursAndCorners) {
  const Rgb light = SysColor(COLOR_3DLIGHT);
  const Rgb dark = SysColor(COLOR_3DDKSHADOW);
  const Rgb shadow = SysColor(COLOR_BTNSHADOW);
  const Rgb highlight = SysColor(COLOR_BTNHIGHLIGHT);

  Picture raised(10, 8, kPaper);
  // The edge is two rings, each one pixel wide, so the returned inner rectangle is smaller by 2 on
  // each side.
  EXPECT_EQ(Edge(raised, {0, 0, 10, 8}, EDGE_RAISED), (Rect{2, 2, 8, 6}));
  EXPECT_EQ(raised.At(0, 0), light);
  EXPECT_EQ(raised.At(8, 0), light);
  EXPECT_EQ(raised.At(9, 0), dark);  // the bottom-right colour owns the corners
  EXPECT_EQ(raised.At(0, 7), dark);
  EXPECT_EQ(raised.At(9, 7), dark);
  // The inner ring follows the same corner rule: (1, 1) has the top-left colour, while (8, 1) and
  // (1, 6) already belong to the bottom and right.
  EXPECT_EQ(raised.At(1, 1), highlight);
  EXPECT_EQ(raised.At(8, 1), shadow);
  EXPECT_EQ(raised.At(1, 6), shadow);
  // The edge draws its rings only and leaves the inside as it was.
  EXPECT_EQ(raised.At(2, 2), kPaper);

  Picture sunken(10, 8, kPaper);
  Edge(sunken, {0, 0, 10, 8}, EDGE_SUNKEN);
  // Sunken puts the shadow colours at the top left and the light ones at the bottom right. The
  // outer ring is shadow and highlight, the inner one dark and light.
  EXPECT_EQ(sunken.At(0, 0), shadow);
  EXPECT_EQ(sunken.At(9, 7), highlight);
  EXPECT_EQ(sunken.At(1, 1), dark);
  EXPECT_EQ(sunken.At(8, 6), light);

  Picture soft(10, 8, kPaper);
  const Rect text = DrawPushButton(soft, {0, 0, 10, 8});
  EXPECT_EQ(text, (Rect{2, 2, 8, 6}));
  // A button has its highlight outside and the light colour inside, the reverse of EDGE_RAISED
  // above, and it fills its inside with the face colour.
  EXPECT_EQ(soft.At(0, 0), highlight);
  EXPECT_EQ(soft.At(1, 1), light);
  EXPECT_EQ(soft.At(9, 7), dark);
  EXPECT_EQ(soft.At(4, 4), SysColor(COLOR_BTNFACE));

  Picture pressed(10, 8, kPaper);
  // The rectangle for the caption moves by one pixel to the right and down, from {2, 2, 8, 6} to
  // {3, 3, 9, 7}, so the text shifts along with the pressed button.
  EXPECT_EQ(DrawPushButton(pressed, {0, 0, 10, 8}, {.pressed = true}), (Rect{3, 3, 9, 7}));
  EXPECT_EQ(pressed.At(0, 0), kBlack);
  EXPECT_EQ(pressed.At(1, 1), shadow);
  EXPECT_EQ(pressed.At(8, 6), shadow);

  Picture edit(10, 8, kPaper);
  // With false as the last argument the field is filled with the face colour.
  EXPECT_EQ(DrawClientEdge(edit, {0, 0, 10, 8}, false), (Rect{2, 2, 8, 6}));
  EXPECT_EQ(edit.At(5, 5), SysColor(COLOR_BTNFACE));
}

TEST(GfxEdges, GroupFrameCheckBoxRadioAndFocus) {
  const Rgb face = SysColor(COLOR_BTNFACE);
  Picture group(40, 30, face);
  // The caption height of 14 puts the top line at y = 14 / 2 = 7, and the line is broken from
  // column 8 up to, but not including, column 20.
  DrawGroupFrame(group, {0, 0, 40, 30}, 14, 8, 20);
  EXPECT_EQ(group.At(0, 7), SysColor(COLOR_BTNSHADOW));  // the top line at the caption's middle
  // The highlight runs one pixel to the right of and below the shadow, which gives the frame its
  // etched look.
  EXPECT_EQ(group.At(1, 8), SysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(group.At(7, 7), SysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(group.At(8, 7), face);  // the gap
  EXPECT_EQ(group.At(19, 8), face);
  EXPECT_EQ(group.At(20, 7), SysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(group.At(0, 6), face);

  Picture boxes(30, 15, face);
  DrawCheckBox(boxes, 0, 0, false);
  // The box is 13 pixels wide, so the one at x = 15 ends at 15 + 12 = 27, with the highlight in
  // its bottom-right corner.
  DrawCheckBox(boxes, 15, 0, true);
  EXPECT_EQ(boxes.At(6, 6), SysColor(COLOR_WINDOW));
  EXPECT_EQ(boxes.At(15 + 9, 3), kBlack);  // the check mark's top right
  EXPECT_EQ(boxes.At(15 + 3, 5), kBlack);
  EXPECT_EQ(boxes.At(15 + 3, 3), SysColor(COLOR_WINDOW));
  EXPECT_EQ(boxes.At(15, 0), SysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(boxes.At(15 + 12, 12), SysColor(COLOR_BTNHIGHLIGHT));

  Picture radios(30, 15, face);
  DrawRadioButton(radios, 0, 0, false);
  DrawRadioButton(radios, 15, 0, true);
  EXPECT_EQ(radios.At(0, 0), face);  // outside the circle
  EXPECT_EQ(radios.At(4, 0), SysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(radios.At(7, 11), SysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(radios.At(5, 5), SysColor(COLOR_WINDOW));
  EXPECT_EQ(radios.At(15 + 5, 5), kBlack);
  EXPECT_EQ(radios.At(15 + 4, 4), SysColor(COLOR_WINDOW));  // the dot's rounded corner

  Picture focus(12, 8, face);
  const Picture before = focus;
  // Marks every second pixel of the border: (1, 1) changes, while (2, 1) and the inside do not.
  DrawFocusRect(focus, {1, 1, 11, 7});
  EXPECT_NE(focus.At(1, 1), face);
  EXPECT_EQ(focus.At(2, 1), face);
  EXPECT_EQ(focus.At(5, 4), face);
  // Drawing the same rectangle again takes it away, so it must be drawn an even number of times to
  // leave no trace.
  DrawFocusRect(focus, {1, 1, 11, 7});
  EXPECT_EQ(focus, before);
}

// ---- Text -------------------------------------------------------------------------------

class GfxText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    text_ = TextRenderer::Open(&error);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use text_
    // without checking it.
    ASSERT_TRUE(text_) << error;
  }

  // The pixels that differ between two pictures of the same size.
  static Pixels Differences(const Picture& a, const Picture& b) {
    // Walks over the size of a and reads b at the same places, so b must be the same size for the
    // result to mean anything.
    Pixels differ;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (a.At(x, y) != b.At(x, y)) differ.insert({x, y});
      }
    }
    return differ;
  }

  // Empty until SetUp opens it anew for each test.
  std::optional<TextRenderer> text_;
};

TEST_F(GfxText, UsesTheDialogFontAtTwelvePixels) {
  EXPECT_EQ(text_->PixelHeight(), 12);
  EXPECT_NE(text_->FontPath().find("wqy-microhei"), std::string::npos);
  // Ascent and descent come from the font file, so the test allows a range and then requires that
  // the two add up to the line height.
  EXPECT_GE(text_->LineHeight(), 12);
  EXPECT_LE(text_->LineHeight(), 18);
  EXPECT_EQ(text_->LineHeight(), text_->Ascent() + text_->Descent());
  EXPECT_EQ(text_->Advance(U'中'), 12);  // an ideograph is one em wide
}

TEST_F(GfxText, MeasuringGrowsWithLength) {
  int previous = 0;
  const std::u16string text = u"Options 作业选项";
  for (std::size_t n = 1; n <= text.size(); ++n) {
    // Measures every prefix of the text, so a single character without a width is found by its
    // place.
    const TextSize size = text_->Measure(std::u16string_view(text).substr(0, n));
    EXPECT_EQ(size.height, text_->LineHeight());
    if (text[n - 1] == u' ') {
      EXPECT_GE(size.width, previous);
    } else {
      EXPECT_GT(size.width, previous) << "after " << n << " characters";
    }
    previous = size.width;
  }
  // Ideographs keep their full width side by side: 2 * 12 = 24, with no kerning between them.
  EXPECT_EQ(text_->Measure(u"中文").width, 2 * text_->Measure(u"中").width);
  EXPECT_EQ(text_->Measure(u"").width, 0);
  // A surrogate pair is one character.
  EXPECT_EQ(text_->Measure(u"\U00020000").width, text_->Advance(U'\U00020000'));
}

TEST_F(GfxText, DrawsAntialiasedInkInsideTheMeasuredBox) {
  Picture picture(80, 30, kWhite);
  text_->Draw(picture, u"Hello 你好", 5, 6, kBlack);
  const TextSize size = text_->Measure(u"Hello 你好");
  const Pixels ink = PixelsNot(picture, kWhite);
  EXPECT_GT(ink.size(), 40u);
  bool grey = false;
  for (const auto& [x, y] : ink) {
    // The measured box starts at the position given to Draw; its right and bottom edges are
    // excluded.
    EXPECT_GE(x, 5);
    EXPECT_LT(x, 5 + size.width);
    EXPECT_GE(y, 6);
    EXPECT_LT(y, 6 + size.height);
    const Rgb c = picture.At(x, y);
    // Black on white gives red values of 0 or 255 except where a glyph's edge is blended, so a
    // value in between proves antialiasing.
    grey = grey || (c.r > 0 && c.r < 255);
  }
  EXPECT_TRUE(grey) << "no antialiased pixel";
}

TEST_F(GfxText, AnAcceleratorUnderlinesExactlyTheNextGlyph) {
  const Rect rect{4, 3, 100, 23};
  Picture with(110, 30, kWhite);
  Picture without(110, 30, kWhite);
  // The two captions differ only by the ampersand, so whatever differs between the pictures must
  // be the underline.
  text_->DrawInRect(with, rect, u"&File", DT_SINGLELINE, kBlack);
  text_->DrawInRect(without, rect, u"File", DT_SINGLELINE, kBlack);
  const TextLayout layout = text_->Layout(rect, u"&File", DT_SINGLELINE);
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_EQ(layout.lines[0].text, U"File");
  // The offset counts from the top of the line, and with neither centring nor bottom alignment
  // that top is rect.top.
  const int row = rect.top + layout.underline_offset;
  Pixels underline;
  for (int x = rect.left; x < rect.left + text_->Advance(U'F'); ++x) underline.insert({x, row});
  // This needs a letter without ink in the underline's row, as F is: pixels already black there
  // would not count as different.
  EXPECT_EQ(Differences(with, without), underline);
  for (const auto& [x, y] : underline) EXPECT_EQ(with.At(x, y), kBlack);

  // In the middle of a CJK caption: the ideograph's whole advance.
  const TextLayout middle = text_->Layout(rect, u"质量(&Q)", DT_SINGLELINE);
  // The ampersand has no width of its own, so the underline starts after the three characters in
  // front of it.
  const int before = text_->Advance(U'质') + text_->Advance(U'量') + text_->Advance(U'(');
  EXPECT_EQ(middle.lines[0].underline_left, rect.left + before);
  EXPECT_EQ(middle.lines[0].underline_right, rect.left + before + text_->Advance(U'Q'));
  EXPECT_EQ(middle.lines[0].text, U"质量(Q)");

  // && shows one &, underlines nothing; DT_NOPREFIX shows every &; a final & is shown.
  const TextLayout doubled = text_->Layout(rect, u"A&&B", DT_SINGLELINE);
  EXPECT_EQ(doubled.lines[0].text, U"A&B");
  // An empty span, left equal to right, means that there is no underline.
  EXPECT_EQ(doubled.lines[0].underline_left, doubled.lines[0].underline_right);
  Picture amp(110, 30, kWhite);
  Picture literal(110, 30, kWhite);
  text_->DrawInRect(amp, rect, u"A&&B", DT_SINGLELINE, kBlack);
  text_->DrawInRect(literal, rect, u"A&B", DT_SINGLELINE | DT_NOPREFIX, kBlack);
  EXPECT_EQ(amp, literal);
  EXPECT_EQ(text_->Layout(rect, u"&File", DT_NOPREFIX).lines[0].text, U"&File");
  EXPECT_EQ(text_->Layout(rect, u"End&", 0).lines[0].text, U"End&");

  // DT_HIDEPREFIX hides the underline, DT_PREFIXONLY draws only it.
  Picture hidden(110, 30, kWhite);
  text_->DrawInRect(hidden, rect, u"&File", DT_SINGLELINE | DT_HIDEPREFIX, kBlack);
  EXPECT_EQ(hidden, without);
  Picture only(110, 30, kWhite);
  text_->DrawInRect(only, rect, u"&File", DT_SINGLELINE | DT_PREFIXONLY, kBlack);
  // The underline alone must take the very place it has below the drawn text.
  EXPECT_EQ(PixelsNot(only, kWhite), underline);
}

TEST_F(GfxText, WrapsALongChineseTextInsideANarrowRect) {
  const std::u16string text =
      u"打印机驱动程序的用户界面插件在页面上显示徽标和预览图，并提供作业选项、颜色管理和叠加设置。"
      u"设置可以保存为默认值，也可以在每次打印时更改。";
  const Rect rect{10, 5, 10 + 100, 200};
  const TextLayout layout = text_->Layout(rect, text, DT_WORDBREAK);
  // Enough lines to make the checks on inner lines count, and more than the 40-pixel rectangle
  // below can hold.
  ASSERT_GT(layout.lines.size(), 4u);
  std::u32string joined;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_FALSE(line.text.empty());
    EXPECT_LE(line.width, rect.Width());
    // The last line may be short. Any other must be wider than 100 - 24 - 1 = 75 pixels: the next
    // 12-pixel character did not fit, and one more may have moved down with a punctuation mark
    // that must not start a line.
    if (i + 1 < layout.lines.size()) {
      EXPECT_GT(line.width, rect.Width() - 2 * 12 - 1);  // full but for at most a character and a comma
    }
    EXPECT_EQ(line.x, rect.left);
    EXPECT_EQ(line.y, rect.top + static_cast<int>(i) * text_->LineHeight());
    // No line starts with closing punctuation.
    EXPECT_EQ(std::u32string_view(U"，。、").find(line.text.front()), std::u32string_view::npos);
    joined += line.text;
  }
  std::u32string expected;
  // Copying unit by unit is correct here because the text has no surrogate pairs.
  for (const char16_t c : text) expected.push_back(c);
  EXPECT_EQ(joined, expected);  // nothing lost, nothing added
  EXPECT_EQ(text_->CalcRect(rect, text, DT_WORDBREAK).bottom,
            rect.top + static_cast<int>(layout.lines.size()) * text_->LineHeight());

  // Drawn: ink only inside the rect, even with a shorter rect (clipped).
  Picture picture(140, 120, kWhite);
  // Too short for all the lines, so that the lower ones have to be clipped.
  const Rect shorter{rect.left, rect.top, rect.right, rect.top + 40};
  const int height = text_->DrawInRect(picture, shorter, text, DT_WORDBREAK, kBlack);
  // The returned height is that of the whole text and not of the part that was visible.
  EXPECT_EQ(height, static_cast<int>(layout.lines.size()) * text_->LineHeight());
  const Pixels ink = PixelsNot(picture, kWhite);
  EXPECT_GT(ink.size(), 100u);
  for (const auto& [x, y] : ink) ASSERT_TRUE(shorter.Contains(x, y)) << x << "," << y;
}

TEST_F(GfxText, WrapsLatinTextAtSpacesAndKeepsLongWordsWhole) {
  const Rect rect{0, 0, 60, 100};
  const TextLayout layout = text_->Layout(rect, u"The quick brown fox jumps over", DT_WORDBREAK);
  ASSERT_GT(layout.lines.size(), 1u);
  std::u32string joined;
  for (const TextLine& line : layout.lines) {
    // The space at a break belongs to neither line. Putting one space back between lines must
    // therefore restore the text.
    EXPECT_NE(line.text.front(), U' ');
    EXPECT_NE(line.text.back(), U' ');
    EXPECT_LE(line.width, rect.Width());
    joined += (joined.empty() ? U"" : U" ") + line.text;
  }
  EXPECT_EQ(joined, U"The quick brown fox jumps over");
  // A word wider than the rectangle is not split. It takes a line of its own and sticks out, which
  // the check on its width confirms.
  const TextLayout word = text_->Layout({0, 0, 20, 100}, u"Unbreakable word", DT_WORDBREAK);
  ASSERT_EQ(word.lines.size(), 2u);
  EXPECT_EQ(word.lines[0].text, U"Unbreakable");
  EXPECT_GT(word.lines[0].width, 20);
  // Line breaks; DT_SINGLELINE drops them.
  EXPECT_EQ(text_->Layout(rect, u"one\r\ntwo\nthree\n", 0).lines.size(), 3u);
  // The line break vanishes without leaving a space, hence "onetwo".
  const TextLayout single = text_->Layout(rect, u"one\r\ntwo", DT_SINGLELINE);
  ASSERT_EQ(single.lines.size(), 1u);
  EXPECT_EQ(single.lines[0].text, U"onetwo");
}

TEST_F(GfxText, AlignsHorizontallyAndCentresASingleLineVertically) {
  const Rect rect{10, 20, 110, 60};
  const int width = text_->Measure(u"OK").width;
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_SINGLELINE).lines[0].x, 10);
  // The middle of the rectangle's left and right edges, less half of the text: (10 + 110 - width)
  // / 2.
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_SINGLELINE | DT_CENTER).lines[0].x, (10 + 110 - width) / 2);
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_SINGLELINE | DT_RIGHT).lines[0].x, 110 - width);
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_SINGLELINE).lines[0].y, 20);
  // The rectangle is 60 - 20 = 40 pixels high, and half of what the line leaves free goes above
  // it.
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_SINGLELINE | DT_VCENTER).lines[0].y, 20 + (40 - text_->LineHeight()) / 2);
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_SINGLELINE | DT_BOTTOM).lines[0].y, 60 - text_->LineHeight());
  EXPECT_EQ(text_->Layout(rect, u"OK", DT_VCENTER).lines[0].y, 20);  // multi-line: the top
  // The result keeps the top-left corner and shrinks to the text, in width as well as in height.
  EXPECT_EQ(text_->CalcRect(rect, u"OK", DT_SINGLELINE), (Rect{10, 20, 10 + width, 20 + text_->LineHeight()}));

  Picture picture(120, 70, kWhite);
  // DT_CALCRECT turns the call into a measurement: the height is returned, but nothing is drawn.
  EXPECT_EQ(text_->DrawInRect(picture, rect, u"OK", DT_SINGLELINE | DT_CALCRECT), text_->LineHeight());
  EXPECT_TRUE(PixelsNot(picture, kWhite).empty());
}

TEST_F(GfxText, OtherSizesShareTheFaceAndAMissingFontIsAClearError) {
  std::string error;
  // Gives a second renderer and leaves the first one as it was, which the advance of 12 below
  // confirms.
  const std::optional<TextRenderer> large = text_->WithPixelHeight(24, &error);
  ASSERT_TRUE(large) << error;
  EXPECT_EQ(large->Advance(U'中'), 24);
  EXPECT_GT(large->Measure(u"Options").width, text_->Measure(u"Options").width);
  EXPECT_EQ(text_->Advance(U'中'), 12);  // the first renderer keeps its size
  EXPECT_FALSE(text_->WithPixelHeight(0, &error));
  EXPECT_NE(error.find("outside 1 to 256"), std::string::npos);

  TextOptions missing;
  // The message has to name the file, since the path can be set by the caller.
  missing.font_path = "/nonexistent/font.ttc";
  EXPECT_FALSE(TextRenderer::Open(missing, &error));
  EXPECT_NE(error.find("/nonexistent/font.ttc"), std::string::npos);
}

// ---- PNG ------------------------------------------------------------------------------

// Reads a PNG with libpng directly, independently of png_io.
std::optional<Picture> ReadWithLibpng(const std::string& path) {
  png_image image;
  // libpng's simplified API wants the structure cleared and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on it. It makes libpng deliver
  // 3 bytes per pixel whatever the file holds.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
  // The row stride of 0 stands for rows without padding, which the index computed below relies on.
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const uint8_t* p = buffer.data() + 3 * (static_cast<std::size_t>(y) * image.width + x);
      picture.Set(x, y, {p[0], p[1], p[2]});
    }
  }
  return picture;
}

TEST(GfxPng, WritesAPictureThatLibpngReadsBackUnchanged) {
  // The odd sizes show mistakes in row length that a width divisible by 4 could hide.
  Picture picture(37, 21, SysColor(COLOR_BTNFACE));
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 37; ++x) {
      // Varied colours that stay within a byte: at most 36 * 7 = 252 and 20 * 12 = 240.
      if ((x + y) % 5 == 0) picture.Set(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 12), 99});
    }
  }
  picture.Line(0, 20, 36, 0, kMagenta);
  const std::string path = ::testing::TempDir() + "gfx_round_trip.png";
  std::string error;
  ASSERT_TRUE(picture.SavePng(path, &error)) << error;
  // Read once with libpng directly and once with LoadPng, so that a mistake shared by SavePng and
  // LoadPng cannot cancel itself out.
  const std::optional<Picture> read = ReadWithLibpng(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, picture);
  const std::optional<Picture> loaded = LoadPng(path, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(*loaded, picture);
  std::filesystem::remove(path);

  EXPECT_FALSE(Picture().SavePng(path, &error));
  EXPECT_EQ(error, "cannot write an empty picture as PNG");
  EXPECT_FALSE(picture.SavePng("/nonexistent/folder/x.png", &error));
  EXPECT_NE(error.find("/nonexistent/folder/x.png"), std::string::npos);
  // Shorter than the 8-byte signature of a PNG file, so the decoder must refuse it without reading
  // on.
  const std::vector<uint8_t> junk{1, 2, 3, 4};
  EXPECT_FALSE(DecodePng(junk, &error));
  EXPECT_FALSE(error.empty());
}

// ---- A whole dialog ----------------------------------------------------------------------

// Draws a classic dialog with every kind of frame, text and artwork, and saves it where
// ZL_GFX_DEMO_PNG says (for looking at), or in the test folder.
TEST_F(GfxText, DrawsAClassicDialogPage) {
  const Rgb face = SysColor(COLOR_BTNFACE);
  Picture page(400, 300, face);
  std::string error;
  const std::optional<Dib> logo = Dib::Parse(ReadResource("6052_page_logo.bmp"), &error);
  const std::optional<Dib> preview = Dib::Parse(ReadResource("6053_quality_fine.bmp"), &error);
  const std::optional<Icon> notice = ReadIcon(ReadResource("7000_notice.ico"), 32, &error);
  ASSERT_TRUE(logo && preview && notice) << error;

  page.BlitMasked(logo->ToPicture(), 8, 8);
  // The gap in the top line runs from 14 to 2 pixels past the caption, which starts at 16, so 2
  // pixels stay free on both sides. The caption is measured without its ampersand.
  DrawGroupFrame(page, {8, 36, 392, 190}, text_->LineHeight(), 14, 16 + text_->Measure(u"质量(Q)").width + 2);
  text_->DrawInRect(page, {16, 36, 200, 36 + text_->LineHeight()}, u"质量(&Q)", DT_SINGLELINE);
  // The framed preview of DrawPreviewBitmap.
  const int x = 200;
  const int y = 56;
  const int w = preview->Width();
  const int h = preview->Height();
  // The bits go 2 pixels in from (x, y), which leaves room for the shadow line and the black line.
  page.Blit(preview->ToPicture(), x + 2, y + 2);
  page.Polyline({{x + 1, y + h + 1}, {x + 1, y + 1}, {x + w + 2, y + 1}}, kBlack);
  page.Polyline({{x, y + h + 2}, {x, y}, {x + w + 3, y}}, SysColor(COLOR_BTNSHADOW));
  page.Polyline({{x + w + 3, y}, {x + w + 3, y + h + 3}, {x, y + h + 3}}, SysColor(COLOR_BTNHIGHLIGHT));
  const char16_t* choices[] = {u"精细", u"普通", u"快速"};
  for (int i = 0; i < 3; ++i) {
    DrawRadioButton(page, 20, 60 + 20 * i, i == 0);
    text_->DrawInRect(page, {36, 58 + 20 * i, 180, 58 + 20 * i + 16}, choices[i], DT_SINGLELINE | DT_VCENTER);
  }
  DrawCheckBox(page, 20, 130, true);
  text_->DrawInRect(page, {38, 128, 190, 146}, u"省墨模式(&T)", DT_SINGLELINE | DT_VCENTER);
  // The second false draws the box as disabled, to go with the disabled caption after it.
  DrawCheckBox(page, 20, 152, false, false);
  text_->DrawDisabledInRect(page, {38, 150, 190, 168}, u"逐份打印(&L)", DT_SINGLELINE | DT_VCENTER);
  text_->DrawInRect(page, {16, 200, 80, 220}, u"份数(&C):", DT_SINGLELINE | DT_VCENTER);
  const Rect edit = DrawClientEdge(page, {84, 200, 140, 220});
  // The edge returns the area inside its two rings, and the text keeps 2 more pixels from the
  // sides.
  text_->DrawInRect(page, edit.Deflate(2, 0), u"1", DT_SINGLELINE | DT_VCENTER);
  DrawIcon(page, *notice, 16, 230);
  text_->DrawInRect(page, {56, 230, 300, 270}, u"更改设置后，请按“应用”按钮保存设置。Changes apply to new jobs.",
                    DT_WORDBREAK);
  // A button returns the rectangle for its caption, so the text stays right even if the frame
  // around it changes.
  const Rect ok = DrawPushButton(page, {232, 270, 307, 293}, {.is_default = true});
  text_->DrawInRect(page, ok, u"确定", DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  // Comes after the button and its caption, because the focus rectangle changes the pixels that
  // are already there.
  DrawFocusRect(page, Rect{232, 270, 307, 293}.Deflate(4, 4));
  const Rect cancel = DrawPushButton(page, {315, 270, 390, 293});
  text_->DrawInRect(page, cancel, u"取消", DT_SINGLELINE | DT_CENTER | DT_VCENTER);

  EXPECT_EQ(page.At(0, 0), face);
  EXPECT_EQ(page.At(x + 2, y + 2), preview->At(0, 0));
  const char* demo = std::getenv("ZL_GFX_DEMO_PNG");
  // The variable overrides the path. Without it the file goes to the test folder and is removed
  // once it has been written.
  const std::string path = demo ? demo : ::testing::TempDir() + "gfx_dialog.png";
  ASSERT_TRUE(page.SavePng(path, &error)) << error;
  if (!demo) std::filesystem::remove(path);
}

}  // namespace
}  // namespace zl::posix::gfx
