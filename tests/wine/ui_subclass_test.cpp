// Subclassing and painting on the Windows adapter, on the real list views of the Overlay
// page: a subclass hands what it does not handle to the previous procedure it keeps, and a
// paint covers what was invalidated, widened by the full-width filter to the right edge.
#include <gtest/gtest.h>

#include <vector>

#include "interface/window_messages.h"
#include "overlay/list_view_painting.h"
#include "platform/platform.h"
#include "real_sheet.h"
#include "resources/resource_ids.h"
#include "ui_adapter_cases.h"

namespace zl::testing {
namespace {

std::vector<UiRect> painted;
WNDPROC painterPrevious = nullptr;

// Stands below the filter for the control's own painting: notes the area of each paint.
LRESULT ZL_STDCALL Painter(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return Dialogs().CallWindowProcedure(painterPrevious, window, message, wParam, lParam);
  UiPaint paint;
  const HDC dc = Drawing().BeginPaint(window, &paint);
  UiRect clip;
  if (dc != nullptr && Drawing().ClipBox(dc, &clip) != kRegionError) painted.push_back(paint.area);
  Drawing().EndPaint(window, &paint);
  return 0;
}

LRESULT InsertRow(HWND list, INT row, const char16_t* text) {
  std::u16string name = text;
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = name.data();
  return Dialogs().Send(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

TEST(WindowsUi, EachListViewKeepsItsOwnPreviousProcedure) {
  RealSheet sheet({{IDD_OVERLAY_PAGE, PluginModule()}});
  const HWND page = sheet.PageWindow(0);
  ASSERT_NE(page, nullptr);
  const HWND current = Dialogs().DialogItem(page, IDC_CURRENT_OVERLAYS);
  const HWND defined = Dialogs().DialogItem(page, IDC_DEFINED_OVERLAYS);
  const LONG_PTR classProcedure = Dialogs().WindowData(current, GWLP_WNDPROC);
  ASSERT_TRUE(InstallFullWidthPainting(current));
  ASSERT_TRUE(InstallFullWidthPainting(defined));
  ASSERT_TRUE(InstallFullWidthPainting(current));  // no second filter
  EXPECT_NE(Dialogs().WindowData(current, GWLP_WNDPROC), classProcedure);
  EXPECT_EQ(Dialogs().WindowData(current, GWLP_USERDATA), classProcedure);
  EXPECT_EQ(InsertRow(current, 0, u"a"), 0);
  EXPECT_EQ(InsertRow(current, 1, u"b"), 1);
  EXPECT_EQ(Dialogs().Send(current, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(Dialogs().Send(defined, LVM_GETITEMCOUNT, 0, 0), 0);
  PumpMessages();
}

TEST(WindowsUi, FullWidthPaintingWidensEachDirtyAreaToTheRightEdge) {
  RealSheet sheet({{IDD_OVERLAY_PAGE, PluginModule()}});
  const HWND page = sheet.PageWindow(0);
  ASSERT_NE(page, nullptr);
  const HWND list = Dialogs().DialogItem(page, IDC_DEFINED_OVERLAYS);
  painterPrevious =
      reinterpret_cast<WNDPROC>(Dialogs().SetWindowData(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Painter)));
  ASSERT_TRUE(InstallFullWidthPainting(list));
  PumpMessages();
  painted.clear();
  UiRect client;
  ASSERT_TRUE(Dialogs().ClientRect(list, &client));
  const UiRect dirty{4, 6, 20, 14};
  ASSERT_TRUE(Drawing().InvalidateRect(list, &dirty, true));
  PumpMessages();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].left, 4);
  EXPECT_EQ(painted[0].top, 6);
  EXPECT_EQ(painted[0].right, client.right);
  EXPECT_EQ(painted[0].bottom, 14);
}

}  // namespace
}  // namespace zl::testing
