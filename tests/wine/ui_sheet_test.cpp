// The user-interface helpers on the Windows adapter, in the system's own windows under Wine:
// the same cases as the headless toolkit's tests, on dialogs and property-sheet pages built
// from the plug-in's resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "notification_orders.h"
#include "platform/platform.h"
#include "real_sheet.h"
#include "test_text.h"
#include "ui_adapter_cases.h"

namespace zl::testing {

// Checks text loading, control states, drawing and sheet notifications by acting on real windows
// and reading the result back. Expected values come mostly from case tables, and resources from
// two DLLs whose handles the loaders below keep for the process. The drawing tests capture the
// page, draw, capture it again and work out each pixel's expected colour from the first capture,
// the decoded bitmap and the frame's colours. The visit cases run in child processes, because they
// change process-wide state.
HMODULE PluginModule() {
  static const HMODULE module = Library().Load(u"zlui.dll");
  return module;
}

HMODULE SupportModule() {
  static const HMODULE module = Library().Load(u"zlsupport.dll");
  return module;
}

namespace {

constexpr INT kShowCommand = 5;       // SW_SHOW
constexpr INT kButtonShadow = 16;     // COLOR_BTNSHADOW
constexpr INT kButtonHighlight = 20;  // COLOR_BTNHIGHLIGHT

// The number is printed as it stands, and a COLORREF keeps red in its lowest byte, so the digits
// read blue, green, red: RGB(16, 34, 56) gives #382210.
std::string Hex(COLORREF colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
  return text;
}

// WindowRect answers in screen coordinates, while the pixel checks work in the page's client
// coordinates, so the corner is converted. A failed read is recorded, but the test goes on.
UiPoint Corner(HWND page, INT control) {
  UiRect rect;
  EXPECT_TRUE(Dialogs().WindowRect(Dialogs().DialogItem(page, control), &rect)) << "control " << control;
  UiPoint corner{rect.left, rect.top};
  Dialogs().ToClient(page, &corner);
  return corner;
}

DibPixels Bitmap(HMODULE module, UINT id) {
  DWORD size = 0;
  const BYTE* bytes = Resources().FindBitmapResource(module, id, &size);
  return ReadDib(bytes, size);
}

TEST(WindowsUi, TheUserInterfacePortsAreThere) {
  EXPECT_NE(platform().dialogs, nullptr);
  EXPECT_NE(platform().notices, nullptr);
  EXPECT_NE(platform().resources, nullptr);
  EXPECT_NE(platform().drawing, nullptr);
}

TEST(WindowsUi, LoadTextCutsToTheCapacityAndTerminates) {
  for (const LoadTextCase& c : LoadTextCases()) {
    SCOPED_TRACE(std::to_string(c.id) + " into " + std::to_string(c.capacity));
    WCHAR buffer[64];
    // The marks show a terminator that is missing or comes too late: the text read back would go
    // on with #.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(Resources().LoadText(PluginModule(), c.id, buffer, c.capacity), c.copied);
    EXPECT_EQ(U8(buffer), c.text);
  }
  // LoadStringW itself would store a pointer to the resource into a buffer of capacity 0.
  WCHAR untouched[4] = {u'#', u'#', u'#', u'#'};
  // The four characters take 8 bytes, room for a 64-bit pointer, so a stored one would show by
  // overwriting the marks.
  EXPECT_EQ(Resources().LoadText(PluginModule(), 7001, untouched, 0), 0);
  EXPECT_EQ(WString(untouched, 4), u"####");
}

TEST(WindowsUi, BitmapsArePackedDibsOfTheirSize) {
  for (const BitmapSizeCase& c : BitmapSizeCases()) {
    SCOPED_TRACE("bitmap " + std::to_string(c.id));
    const DibPixels dib = Bitmap(c.module(), c.id);
    EXPECT_EQ(dib.width, c.width);
    EXPECT_EQ(dib.height, c.height);
  }
  // The size starts at something other than 0, so the check below proves that a failed lookup sets
  // it to 0.
  DWORD size = 7;
  EXPECT_EQ(Resources().FindBitmapResource(PluginModule(), 7000, &size), nullptr);  // an icon, not a bitmap
  EXPECT_EQ(size, 0u);
}

TEST(WindowsUi, TheSystemHasTextsForItsErrorsOnly) {
  EXPECT_FALSE(Notices().ErrorText(5).empty());  // access denied
  EXPECT_TRUE(Notices().ErrorText(123456).empty());
}

TEST(WindowsUi, ControlRunsOfTheJobPinDialog) {
  ASSERT_NE(PluginModule(), nullptr);
  for (const ControlRangeCase& c : ControlRangeCases()) {
    SCOPED_TRACE(c.what);
    const HWND dialog = OpenModeless(PluginModule(), kControlRangeDialog, PlainProcedure);
    ASSERT_NE(dialog, nullptr);
    Dialogs().Show(dialog, kShowCommand);
    Dialogs().Enable(Dialogs().DialogItem(dialog, kInitiallyDisabled), false);
    c.act(dialog);
    for (const auto& [id, state] : c.expected) EXPECT_EQ(StateOf(dialog, id), state) << "control " << id;
    Dialogs().Destroy(dialog);
  }
}

TEST(WindowsUi, APageThatChangedTurnsTheApplyButtonOn) {
  RealSheet sheet({{113, PluginModule()}});
  ASSERT_NE(sheet.Window(), nullptr);
  EXPECT_FALSE(sheet.ApplyEnabled());
  NotifySheetChanged(sheet.PageWindow(0));
  EXPECT_TRUE(sheet.ApplyEnabled());
}

TEST(WindowsUi, APreviewSitsInsideItsFrameOfThreePolylines) {
  for (const ArtworkCase& c : PreviewCases()) {
    SCOPED_TRACE("bitmap " + std::to_string(c.bitmap));
    RealSheet sheet({{c.page, c.module()}});
    const HWND page = sheet.PageWindow(0);
    ASSERT_NE(page, nullptr);
    const DibPixels dib = Bitmap(c.module(), c.bitmap);
    ASSERT_GT(dib.width, 0);
    const UiPoint corner = Corner(page, c.control);
    const int x = corner.x, y = corner.y, w = dib.width, h = dib.height;
    const WindowPixels before = Capture(page);

    DrawPreviewBitmap(page, c.module(), c.bitmap, c.control);

    const WindowPixels after = Capture(page);
    const COLORREF shadow = Drawing().SystemColour(kButtonShadow);
    const COLORREF highlight = Drawing().SystemColour(kButtonHighlight);
    // The picture begins 2 pixels in from the control's corner, and the scan goes beyond it on all
    // sides: for a bitmap 10 wide it covers columns -1 to 14, the picture columns 2 to 11.
    for (int py = y - 1; py <= y + h + 4; ++py)
      for (int px = x - 1; px <= x + w + 4; ++px) {
        COLORREF expected = before.At(px, py);
        switch (PreviewFramePartAt(px, py, corner, w, h)) {
          case FramePart::kPicture: expected = dib.At(px - x - 2, py - y - 2); break;
          case FramePart::kBlack: expected = 0; break;
          case FramePart::kShadow: expected = shadow; break;
          case FramePart::kHighlight: expected = highlight; break;
          case FramePart::kUntouched: break;
        }
        ASSERT_EQ(Hex(after.At(px, py)), Hex(expected)) << px - x << ", " << py - y;
      }
  }
}

TEST(WindowsUi, TheLogoLeavesThePageWhereverItIsMagenta) {
  constexpr COLORREF kUnderneath = 0x00382210;  // RGB(16, 34, 56)
  for (const ArtworkCase& c : LogoCases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    RealSheet sheet({{c.page, c.module()}});
    const HWND page = sheet.PageWindow(0);
    ASSERT_NE(page, nullptr);
    const UiPoint corner = Corner(page, c.control);
    const DibPixels dib = Bitmap(c.module(), c.bitmap);
    ASSERT_GT(dib.width, 0);
    // Something other than the plain face under half the logo, so that "left as it was" shows.
    FillArea(page, {corner.x, corner.y, corner.x + dib.width / 2, corner.y + dib.height}, kUnderneath);
    // This must come after the fill: a magenta pixel is then expected to show the fill in the left
    // half and the page's own face in the right.
    const WindowPixels before = Capture(page);

    DrawPageLogo(page, c.module(), c.control, c.bitmap);

    const WindowPixels after = Capture(page);
    int magenta = 0;
    for (int row = 0; row < dib.height; ++row)
      for (int column = 0; column <= dib.width; ++column) {
        const int px = corner.x + column, py = corner.y + row;
        const bool inside = column < dib.width;  // and the column just right of the logo
        const bool transparent = inside && dib.At(column, row) == kLogoTransparent;
        magenta += transparent;
        // The bitmap is read only where inside is true, here as for transparent, so the extra
        // column never asks for a pixel past its right edge.
        const COLORREF expected = inside && !transparent ? dib.At(column, row) : before.At(px, py);
        ASSERT_EQ(Hex(after.At(px, py)), Hex(expected)) << column << ", " << row;
      }
    // The bitmap must have both magenta and other pixels, or one of the two expectations above was
    // never tried.
    EXPECT_GT(magenta, 0);
    EXPECT_LT(magenta, dib.width * dib.height);
  }
}

TEST(WindowsUi, AMissingBitmapOrControlDrawsNothing) {
  RealSheet sheet({{113, PluginModule()}});
  const HWND page = sheet.PageWindow(0);
  ASSERT_NE(page, nullptr);
  const WindowPixels before = Capture(page);
  // Two empty captures could compare equal, and the test would pass without having looked at a
  // pixel.
  ASSERT_GT(before.width, 0);
  // The two helpers take their ids in different order: the preview has the bitmap before the
  // control, the logo the control before the bitmap. Each pair of calls first misses the bitmap,
  // then the control.
  DrawPreviewBitmap(page, PluginModule(), 9999, 1501);
  DrawPreviewBitmap(page, PluginModule(), 6054, 4242);
  DrawPageLogo(page, PluginModule(), 10001, 9999);
  DrawPageLogo(page, PluginModule(), 4242, 6052);
  EXPECT_TRUE(Capture(page) == before);
}

// Puts the expected lines into the single-string form that TakeNotifications returns: the lines a
// and b give "a, b", and no lines give an empty string.
std::string Joined(const NotificationLines& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : ", ") + line;
  return joined;
}

TEST(WindowsUi, TheSystemsSheetTellsThePagesInTheHeadlessSheetsOrder) {
  for (const SheetOrderCase& c : SheetOrderCases()) {
    SCOPED_TRACE(c.what);
    RealSheet sheet({{113, PluginModule()}, {111, PluginModule()}, {109, PluginModule()}, {800, SupportModule()}},
                    c.openOn);
    ASSERT_NE(sheet.Window(), nullptr);
    EXPECT_EQ(sheet.TakeNotifications(), Joined(c.toldOnOpening));
    for (const SheetStep& step : c.steps) {
      switch (step.action) {
        case SheetAction::kSelect:
          sheet.SelectPage(step.page);
          EXPECT_EQ(sheet.CurrentPage(), step.page);
          break;
        case SheetAction::kOk: sheet.PressOk(); break;
        case SheetAction::kApply:
          // The page reports a change first, because the Apply button is off until one does.
          NotifySheetChanged(sheet.PageWindow(step.page));
          sheet.PressApply();
          EXPECT_FALSE(sheet.ApplyEnabled());
          break;
      }
      EXPECT_EQ(sheet.TakeNotifications(), Joined(step.told));
    }
  }
}

// The switch's state is process-wide and only grows: each case runs in a process of its own.
bool PlayVisit(const VisitCase& c) {
  SetPrinterDataWritable(c.printerDataWritable);
  if (c.flagsBefore != 0) SetPageActivityFlag(c.flagsBefore);
  RealSheet sheet({{113, PluginModule()}, {111, PluginModule()}, {109, PluginModule()}, {800, SupportModule()}},
                  kVisitCurrentPage);
  // Drops what the opening told the pages, so that first holds only what the first visit caused.
  sheet.TakeNotifications();
  const HWND page = sheet.PageWindow(kVisitCurrentPage);
  VisitDriverPageOnce(page);
  const std::string first = sheet.TakeNotifications();
  VisitDriverPageOnce(page);
  const std::string second = sheet.TakeNotifications();
  const bool flagged = (PageActivityFlags() & kDriverPageVisited) != 0;
  // The flag must be set if the first visit is to tell the pages anything or if the case started
  // with it set; otherwise it must stay clear.
  const bool expectFlag = *c.firstCall != 0 || (c.flagsBefore & kDriverPageVisited) != 0;
  // The parent process judges by the exit code alone, so the child writes its findings to stderr,
  // which GoogleTest prints when the expectation fails.
  std::fprintf(stderr, "first: [%s]\nsecond: [%s]\ncurrent page %d, flag %d\n", first.c_str(), second.c_str(),
               sheet.CurrentPage(), flagged);
  return first == c.firstCall && second == c.secondCall && sheet.CurrentPage() == kVisitCurrentPage &&
         flagged == expectFlag;
}

TEST(WindowsUi, VisitsTheDriversPageAtMostOnce) {
  // This style starts each child by running the test program anew, so no flag set by an earlier
  // case is carried into it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const VisitCase& c : VisitCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(std::exit(PlayVisit(c) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace zl::testing
