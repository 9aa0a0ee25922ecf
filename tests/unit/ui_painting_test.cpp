// When the headless toolkit paints: a page is painted, and its owner-drawn controls asked
// to draw, only when its picture is asked for; drawing calls land on the picture in the
// order the screen would show them; a bitmap is converted once per content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "posix/ui/bitmap_cache.h"
#include "posix/ui/gfx/dib.h"
#include "posix/ui/headless_sheet.h"
#include "posix/ui/painter.h"
#include "ui_adapter_cases.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using posix::gfx::Picture;
using posix::gfx::Rgb;

class Painting : public UiTest {
 protected:
  HWND OpenPage(UINT templateId, HMODULE module) {
    sheet_.AddPage(PageRecord(templateId, module));
    EXPECT_TRUE(sheet_.Open());
    return sheet_.PageWindow(0);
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

  posix::ui::HeadlessSheet sheet_;
};

TEST_F(Painting, OwnerDrawnControlsAreAskedToDrawOnlyForAPicture) {
  for (const ArtworkCase& c : LogoCases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    posix::ui::HeadlessSheet sheet;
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

TEST_F(Painting, DrawingShowsOnThePageAsTheScreenWouldShowIt) {
  const HWND page = OpenPage(IDD_JOB_OPTIONS, PluginModule());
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
