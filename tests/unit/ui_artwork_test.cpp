// The page artwork, pixel by pixel: the framed preview pictures and the logo whose magenta
// pixels leave the page as it was; and when the toolkit paints: a page, and its owner-drawn
// controls, only when its picture is asked for, drawing calls in the order the screen
// shows them, a bitmap converted once per content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui_helpers.h"
#include "host_sheet.h"
#include "posix/ui/bitmap_cache.h"
#include "posix/ui/gfx/dib.h"
#include "posix/ui/gfx/sys_colors.h"
#include "posix/ui/painter.h"
#include "ui_adapter_cases.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using posix::gfx::Picture;
using posix::gfx::Rgb;

class Artwork : public UiTest {
 protected:
  // Opens a page of a module in a sheet, drawn as the screen shows it.
  HWND OpenPage(UINT templateId, HMODULE module = PluginModule()) {
    // The result is the sheet's first page whatever was added later, so call this once per test.
    sheet_.AddPage(PageRecord(templateId, module));
    EXPECT_TRUE(sheet_.Open());
    return sheet_.PageWindow(0);
  }

  Picture& Canvas(HWND page) { return *ui_.CurrentCanvas(page); }

  // The window rectangle is in screen coordinates, while the canvas is addressed in the page's
  // own, hence the conversion.
  UiPoint Corner(HWND page, INT control) {
    UiRect rect;
    EXPECT_TRUE(Dialogs().WindowRect(Dialogs().DialogItem(page, control), &rect));
    UiPoint corner{rect.left, rect.top};
    Dialogs().ToClient(page, &corner);
    return corner;
  }

  static posix::gfx::Dib Bitmap(HMODULE module, UINT id) {
    DWORD size = 0;
    const BYTE* bytes = Resources().FindBitmapResource(module, id, &size);
    std::string error;
    // Decodes the resource independently of the drawing code, so that the source pixels can serve
    // as the expectation.
    auto dib = posix::gfx::Dib::ParsePacked({bytes, size}, &error);
    EXPECT_TRUE(dib.has_value()) << error;
    return *dib;
  }

  // A line across the top of the page, drawn through a device context as a plug-in does.
  static void DrawLine(HWND page, int y, COLORREF colour) {
    const HDC dc = Drawing().WindowDc(page);
    const UiPoint points[] = {{0, y}, {40, y}};
    ASSERT_TRUE(Drawing().DrawPolyline(dc, colour, points, 2));
    Drawing().ReleaseDc(page, dc);
  }

  void Repaint(HWND page) {
    ASSERT_TRUE(Drawing().InvalidateRect(page, nullptr, true));
    ui_.PumpMessages();
  }

  host::HostSheet sheet_;
};

TEST_F(Artwork, APreviewSitsInsideItsFrameOfThreePolylines) {
  for (const ArtworkCase& c : PreviewCases()) {
    SCOPED_TRACE("bitmap " + std::to_string(c.bitmap));
    host::HostSheet sheet;
    sheet.AddPage(PageRecord(c.page, c.module()));
    ASSERT_TRUE(sheet.Open());
    const HWND page = sheet.PageWindow(0);
    const Picture before = Canvas(page);
    const std::size_t objects = ui_.LiveDrawingObjects();
    DrawPreviewBitmap(page, c.module(), c.bitmap, c.control);
    EXPECT_EQ(ui_.LiveDrawingObjects(), objects);  // every DC and palette released

    const Picture& after = Canvas(page);
    const auto dib = Bitmap(c.module(), c.bitmap);
    const UiPoint corner = Corner(page, c.control);
    const int x = corner.x, y = corner.y, w = dib.Width(), h = dib.Height();
    for (int row = 0; row < h; ++row)
      for (int column = 0; column < w; ++column)
        ASSERT_EQ(after.At(x + 2 + column, y + 2 + row), dib.At(column, row)) << column << ", " << row;

    // Every pixel of the frame's area: the three lines in their colours, the rest untouched.
    const Rgb black{0, 0, 0};
    const Rgb shadow = posix::gfx::SysColor(COLOR_BTNSHADOW);
    const Rgb highlight = posix::gfx::SysColor(COLOR_BTNHIGHLIGHT);
    const auto expected = [&](int px, int py) -> Rgb {
      switch (PreviewFramePartAt(px, py, corner, w, h)) {
        case FramePart::kBlack: return black;
        case FramePart::kShadow: return shadow;
        case FramePart::kHighlight: return highlight;
        default: return before.At(px, py);
      }
    };
    for (int py = y - 1; py <= y + h + 4; ++py)
      for (int px = x - 1; px <= x + w + 4; ++px) {
        if (PreviewFramePartAt(px, py, corner, w, h) != FramePart::kPicture) {
          ASSERT_EQ(after.At(px, py), expected(px, py)) << px - x << ", " << py - y;
        }
      }
  }
}

TEST_F(Artwork, TheLogoLeavesThePageWhereverItIsMagenta) {
  for (const ArtworkCase& c : LogoCases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    host::HostSheet sheet;
    sheet.AddPage(PageRecord(c.page, c.module()));
    ASSERT_TRUE(sheet.Open());
    const HWND page = sheet.PageWindow(0);
    // Something other than the plain face under the logo, so that "left as it was" shows.
    const UiPoint corner = Corner(page, c.control);
    const auto dib = Bitmap(c.module(), c.bitmap);
    Canvas(page).FillRect(corner.x, corner.y, corner.x + dib.Width() / 2, corner.y + dib.Height(), {12, 34, 56});
    const Picture before = Canvas(page);
    DrawPageLogo(page, c.module(), c.control, c.bitmap);
    const Picture& after = Canvas(page);
    int magenta = 0;
    for (int row = 0; row < dib.Height(); ++row)
      for (int column = 0; column < dib.Width(); ++column) {
        const Rgb source = dib.At(column, row);
        const int px = corner.x + column, py = corner.y + row;
        if (source == posix::gfx::kMagenta) ++magenta;
        ASSERT_EQ(after.At(px, py), source == posix::gfx::kMagenta ? before.At(px, py) : source)
            << column << ", " << row;
      }
    EXPECT_GT(magenta, 0);
    EXPECT_LT(magenta, dib.Width() * dib.Height());
    EXPECT_EQ(after.At(corner.x + dib.Width(), corner.y), before.At(corner.x + dib.Width(), corner.y));
  }
}

TEST_F(Artwork, AMissingBitmapOrControlDrawsNothing) {
  const HWND page = OpenPage(113);
  const Picture before = Canvas(page);
  // Each helper is called once with a bitmap that is missing and once with a control that is
  // missing. Mind the argument order: the preview takes bitmap then control, the logo control then
  // bitmap.
  DrawPreviewBitmap(page, PluginModule(), 9999, 1501);
  DrawPreviewBitmap(page, PluginModule(), 6054, 4242);
  DrawPageLogo(page, PluginModule(), 10001, 9999);
  DrawPageLogo(page, PluginModule(), 4242, 6052);
  // Compares the whole canvas, so a frame drawn without its picture would fail as well.
  EXPECT_TRUE(Canvas(page) == before);
}

TEST_F(Artwork, OwnerDrawnControlsAreAskedToDrawOnlyForAPicture) {
  for (const ArtworkCase& c : LogoCases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    host::HostSheet sheet;
    int draws = 0;
    Recorded().react = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
      if (message == WM_DRAWITEM && static_cast<INT>(wParam) == c.control) ++draws;
      return message == WM_INITDIALOG ? TRUE : 0;
    };
    sheet.AddPage(PageRecord(c.page, c.module()));
    ASSERT_TRUE(sheet.Open());
    const HWND page = sheet.PageWindow(0);
    EXPECT_EQ(draws, 0);  // shown and pumped, but nobody looked

    ASSERT_NE(ui_.CurrentCanvas(page), nullptr);
    EXPECT_EQ(draws, 1);
    ui_.CurrentCanvas(page);
    EXPECT_EQ(draws, 1);  // up to date: not painted again

    Repaint(page);
    EXPECT_EQ(draws, 1);
    ui_.CurrentCanvas(page);
    EXPECT_EQ(draws, 2);
    posix::ui::RenderDialog(ui_, page);  // a snapshot paints afresh
    EXPECT_EQ(draws, 3);
    Recorded().react = nullptr;
  }
}

TEST_F(Artwork, DrawingShowsOnThePageAsTheScreenWouldShowIt) {
  const HWND page = OpenPage(IDD_JOB_OPTIONS);
  const Picture plain = *ui_.CurrentCanvas(page);
  constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};
  const Rgb face = plain.At(20, 3);
  ASSERT_NE(face, kRed);

  DrawLine(page, 3, MakeColour(255, 0, 0));
  EXPECT_EQ(ui_.CurrentCanvas(page)->At(20, 3), kRed);

  // A repaint of the page covers what was drawn before it, whether or not it was looked at.
  DrawLine(page, 5, MakeColour(0, 0, 255));
  Repaint(page);
  EXPECT_TRUE(*ui_.CurrentCanvas(page) == plain);

  // What is drawn after the message loop painted (here: only noted it) lies on top.
  Repaint(page);
  DrawLine(page, 5, MakeColour(0, 0, 255));
  const Picture& drawn = *ui_.CurrentCanvas(page);
  EXPECT_EQ(drawn.At(20, 5), kBlue);
  EXPECT_EQ(drawn.At(20, 3), face);
  EXPECT_EQ(drawn.At(20, 6), plain.At(20, 6));
}

TEST(BitmapCache, ConvertsABitmapOnceAndAgainWhenItsBytesChange) {
  DWORD size = 0;
  const BYTE* resource = Resources().FindBitmapResource(PluginModule(), IDB_PAGE_LOGO, &size);
  ASSERT_NE(resource, nullptr);
  std::vector<BYTE> bytes(resource, resource + size);
  const auto convert = [&] {
    std::string error;
    const auto dib = posix::gfx::Dib::ParsePacked({bytes.data(), bytes.size()}, &error);
    EXPECT_TRUE(dib.has_value()) << error;
    return dib->ToPicture();
  };

  posix::ui::BitmapCache cache;
  const auto first = cache.PictureOf(bytes.data(), size);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(*first == convert());
  EXPECT_EQ(cache.PictureOf(bytes.data(), size), first);  // the same conversion

  bytes.back() = static_cast<BYTE>(~bytes.back());  // a pixel changed in place
  const auto changed = cache.PictureOf(bytes.data(), size);
  ASSERT_NE(changed, nullptr);
  EXPECT_TRUE(*changed == convert());
  EXPECT_FALSE(*changed == *first);

  EXPECT_EQ(cache.PictureOf(bytes.data(), 16), nullptr);  // cut short: no bitmap
  EXPECT_NE(cache.PictureOf(bytes.data(), size), nullptr);
  EXPECT_EQ(cache.PictureOf(nullptr, size), nullptr);
}

}  // namespace
}  // namespace zl::testing
