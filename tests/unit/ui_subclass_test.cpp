// Subclassing and painting on the headless toolkit: a subclass sees a window's messages
// before its class and hands them on with CallWindowProcedure, as on Windows; what is
// invalidated comes back as one WM_PAINT, whose paint covers that area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/list_view_painting.h"
#include "resources/resource_ids.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using Calls = std::vector<std::string>;

Calls& Seen() {
  static Calls calls;
  return calls;
}

// Two subclasses that note the list-box messages they see and hand them on.
WNDPROC innerPrevious = nullptr;
WNDPROC outerPrevious = nullptr;

LRESULT ZL_STDCALL Inner(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LB_ADDSTRING) Seen().push_back("inner");
  return Dialogs().CallWindowProcedure(innerPrevious, window, message, wParam, lParam);
}

LRESULT ZL_STDCALL Outer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LB_ADDSTRING) Seen().push_back("outer");
  return Dialogs().CallWindowProcedure(outerPrevious, window, message, wParam, lParam);
}

// Stands for the control's own painting: notes the area of each paint it is sent.
std::vector<UiRect> painted;
WNDPROC painterPrevious = nullptr;

LRESULT ZL_STDCALL Painter(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return Dialogs().CallWindowProcedure(painterPrevious, window, message, wParam, lParam);
  UiPaint paint;
  const HDC dc = Drawing().BeginPaint(window, &paint);
  UiRect clip;
  EXPECT_EQ(Drawing().ClipBox(dc, &clip), kSimpleRegion);
  EXPECT_EQ(clip.left, paint.area.left);
  EXPECT_EQ(clip.right, paint.area.right);
  painted.push_back(paint.area);
  Drawing().EndPaint(window, &paint);
  return 0;
}

WNDPROC Subclass(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      Dialogs().SetWindowData(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

LRESULT AddEntry(HWND list, const char16_t* text) {
  return Dialogs().Send(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

class Subclassing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Seen().clear();
    painted.clear();
    dialog_ = OpenDialog(IDD_OVERLAY_DEFINITION);
    list_ = Dialogs().DialogItem(dialog_, IDC_FORMS);
    ASSERT_NE(list_, nullptr);
  }
  HWND dialog_ = nullptr;
  HWND list_ = nullptr;
};

TEST_F(Subclassing, MessagesRunThroughTheChainToTheClass) {
  innerPrevious = Subclass(list_, Inner);
  outerPrevious = Subclass(list_, Outer);
  ASSERT_NE(innerPrevious, nullptr);
  EXPECT_EQ(outerPrevious, &Inner);
  EXPECT_EQ(AddEntry(list_, u"a"), 0);  // the class answers through both
  EXPECT_EQ(Seen(), (Calls{"outer", "inner"}));

  // Putting the previous procedure back takes the outer subclass out of the chain.
  Subclass(list_, outerPrevious);
  Seen().clear();
  EXPECT_EQ(AddEntry(list_, u"b"), 1);
  EXPECT_EQ(Seen(), (Calls{"inner"}));
  // The class's own procedure answers when called directly, as a subclass would call it.
  EXPECT_EQ(Dialogs().CallWindowProcedure(innerPrevious, list_, LB_GETCOUNT, 0, 0), 2);
  Subclass(list_, innerPrevious);
  EXPECT_EQ(Dialogs().WindowData(list_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(innerPrevious));
}

TEST_F(Subclassing, InvalidatedAreasArePaintedOnceAsOne) {
  painterPrevious = Subclass(list_, Painter);
  ui_.PumpMessages();
  painted.clear();
  const UiRect first{2, 3, 10, 8}, second{5, 1, 12, 6};
  ASSERT_TRUE(Drawing().InvalidateRect(list_, &first, true));
  ASSERT_TRUE(Drawing().InvalidateRect(list_, &second, false));
  ui_.PumpMessages();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].left, 2);
  EXPECT_EQ(painted[0].top, 1);
  EXPECT_EQ(painted[0].right, 12);
  EXPECT_EQ(painted[0].bottom, 8);
  ui_.PumpMessages();
  EXPECT_EQ(painted.size(), 1u);  // the paint validated it
  Subclass(list_, painterPrevious);
}

TEST_F(Subclassing, FullWidthPaintingWidensEachDirtyAreaToTheRightEdge) {
  painterPrevious = Subclass(list_, Painter);
  ASSERT_TRUE(InstallFullWidthPainting(list_));
  ASSERT_TRUE(InstallFullWidthPainting(list_));  // a second call adds no second filter
  ui_.PumpMessages();
  painted.clear();
  UiRect client;
  ASSERT_TRUE(Dialogs().ClientRect(list_, &client));
  const UiRect dirty{4, 6, 20, 14};
  Drawing().InvalidateRect(list_, &dirty, true);
  ui_.PumpMessages();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0].left, 4);
  EXPECT_EQ(painted[0].top, 6);
  EXPECT_EQ(painted[0].right, client.right);
  EXPECT_EQ(painted[0].bottom, 14);
}

}  // namespace
}  // namespace zl::testing
