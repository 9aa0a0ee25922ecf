// The headless property sheet: what its pages are told, in which order, and how it answers
// their messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host_sheet.h"
#include "notification_orders.h"
#include "posix/ui/dialog_window.h"
#include "test_text.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using host::HostSheet;
using Lines = std::vector<std::string>;

// Notifications only: the pages' other lines (focus, edits) are not the sheet's business.
Lines Notifications() {
  // Taking the lines empties the recorder, so each call returns only what came since the previous
  // one. Tests also call this and ignore the result, to drop the lines that opening the sheet
  // produced.
  Lines kept;
  for (const std::string& line : Recorded().Take())
    if (line.rfind("PSN_", 0) == 0 || line.rfind("WM_INITDIALOG", 0) == 0) kept.push_back(line);
  return kept;
}

// A page procedure answer for one notification code: DWLP_MSGRESULT = result, TRUE.
std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> Answer(UINT code, UINT templateOf, LRESULT result) {
  // The values are captured by copy because the returned function outlives this call. Other codes
  // and other pages get 0, so just one page's answer to one notification changes.
  return [=](HWND page, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
    // A reaction replaces the recording procedure's default answers, so WM_INITDIALOG has to be
    // answered here too.
    if (message == WM_INITDIALOG) return TRUE;
    // The message is tested first, since lParam points to an NMHDR only for WM_NOTIFY.
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != code) return 0;
    const auto* window = posix::ui::Headless().Windows().FindAs<posix::ui::DialogWindow>(page);
    if (window == nullptr || window->TemplateId() != templateOf) return 0;
    // The return value of a dialog procedure only says that the message was handled; the sheet
    // reads the actual answer from DWLP_MSGRESULT.
    Dialogs().SetWindowData(page, DWLP_MSGRESULT, result);
    return TRUE;
  };
}

// The pages 113, 111, 109 and the support library's 800.
void AddPages(HostSheet& sheet) {
  // The order fixes the page indexes used throughout: 113 is page 0, 111 is 1, 109 is 2 and 800 is
  // 3. Each plug-in page carries ten times its template id as its parameter.
  for (const UINT id : {113u, 111u, 109u}) ASSERT_GE(sheet.AddPage(PageRecord(id, PluginModule(), id * 10)), 0);
  ASSERT_EQ(sheet.AddPage(PageRecord(800, SupportModule())), 3);
}

// The sheet is filled but not opened, so each test chooses its own starting page.
class Sheets : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    AddPages(sheet_);
  }

  HostSheet sheet_;
};

// The orders the Windows tests hold the system's property sheet to as well.
TEST_F(Sheets, TellTheirPagesInTheSystemsOrder) {
  for (const SheetOrderCase& c : SheetOrderCases()) {
    SCOPED_TRACE(c.what);
    // Each case needs its own sheet, because a step that presses OK closes it.
    HostSheet sheet;
    AddPages(sheet);
    ASSERT_TRUE(sheet.Open(c.openOn));
    EXPECT_EQ(Notifications(), c.toldOnOpening);
    for (const SheetStep& step : c.steps) {
      switch (step.action) {
        case SheetAction::kSelect: ASSERT_TRUE(sheet.SelectPage(step.page)); break;
        case SheetAction::kOk:
          ASSERT_TRUE(sheet.PressOk());
          EXPECT_FALSE(sheet.IsOpen());
          break;
        case SheetAction::kApply:
          // Apply is refused until a page reports a change. For this action, step.page names the
          // page that reports it, which must already have been visited to have a window.
          Dialogs().Send(sheet.Handle(), PSM_CHANGED, reinterpret_cast<WPARAM>(sheet.PageWindow(step.page)), 0);
          ASSERT_TRUE(sheet.PressApply());
          EXPECT_FALSE(sheet.Changed());
          EXPECT_TRUE(sheet.IsOpen());
          break;
      }
      EXPECT_EQ(Notifications(), step.told);
    }
  }
}

TEST_F(Sheets, PagesAreMadeOnTheirFirstVisit) {
  ASSERT_TRUE(sheet_.Open(0));
  EXPECT_EQ(sheet_.PageWindow(1), nullptr);
  ASSERT_TRUE(sheet_.SelectPage(1));
  // Going back hides page 1 but keeps its window, so the visibility checks below run on two
  // existing windows.
  ASSERT_TRUE(sheet_.SelectPage(0));
  EXPECT_TRUE(posix::ui::Headless().IsVisible(sheet_.PageWindow(0)));
  EXPECT_FALSE(posix::ui::Headless().IsVisible(sheet_.PageWindow(1)));
  EXPECT_EQ(Dialogs().Parent(sheet_.PageWindow(0)), sheet_.Handle());
  // Page 3 has not been visited and its record carries no title, yet the sheet can already name
  // it.
  EXPECT_EQ(U8(sheet_.PageTitle(3)), "支持");
}

TEST_F(Sheets, APageGetsItsRecordWithWmInitDialog) {
  LPARAM given = 0;
  Recorded().react = [&given](HWND, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) given = reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam;
    return 0;
  };
  ASSERT_TRUE(sheet_.Open(1));
  // Page 1 is template 111, whose parameter was set to 111 * 10.
  EXPECT_EQ(given, 1110);
  // The reaction refers to a local variable, so it is removed before that variable goes out of
  // scope.
  Recorded().react = nullptr;
}

TEST_F(Sheets, APageThatRefusesToBeLeftStays) {
  ASSERT_TRUE(sheet_.Open(0));
  Notifications();
  // TRUE as the result of PSN_KILLACTIVE means that the page refuses to lose activation.
  Recorded().react = Answer(PSN_KILLACTIVE, 113, TRUE);
  EXPECT_FALSE(sheet_.SelectPage(2));
  EXPECT_FALSE(sheet_.PressOk());
  // There is one line for each attempt. OK asks the current page first and sends no PSN_APPLY once
  // that page refuses.
  EXPECT_EQ(Notifications(), (Lines{"PSN_KILLACTIVE @113", "PSN_KILLACTIVE @113"}));
  EXPECT_EQ(sheet_.CurrentPage(), 0);
  EXPECT_TRUE(sheet_.IsOpen());
  // The refusal comes before the target page is made, so page 2 still has no window.
  EXPECT_EQ(sheet_.PageWindow(2), nullptr);
}

TEST_F(Sheets, ApplyNeedsAChangeAndReactivatesTheCurrentPage) {
  ASSERT_TRUE(sheet_.Open(1));
  Notifications();
  EXPECT_FALSE(sheet_.PressApply());  // nothing changed: the button is disabled
  EXPECT_EQ(Dialogs().Send(sheet_.Handle(), PSM_CHANGED, reinterpret_cast<WPARAM>(sheet_.PageWindow(1)), 0), 0);
  EXPECT_TRUE(sheet_.Changed());
  EXPECT_TRUE(sheet_.PressApply());
}

TEST_F(Sheets, AnInvalidPageStopsTheApplyAndBecomesCurrent) {
  ASSERT_TRUE(sheet_.Open(0));
  ASSERT_TRUE(sheet_.SelectPage(1));
  ASSERT_TRUE(sheet_.SelectPage(2));
  Notifications();
  Recorded().react = Answer(PSN_APPLY, 111, PSNRET_INVALID);
  EXPECT_FALSE(sheet_.PressOk());
  // OK first asks the current page, 109, to give way and then applies in page order. Since 111
  // rejects its values, 109 never gets PSN_APPLY, and page 1 becomes current.
  EXPECT_EQ(Notifications(), (Lines{"PSN_KILLACTIVE @109", "PSN_APPLY @113 closing", "PSN_APPLY @111 closing"}));
  EXPECT_EQ(sheet_.CurrentPage(), 1);
  EXPECT_TRUE(sheet_.IsOpen());
}

TEST_F(Sheets, CancelAsksTheCurrentPageThenResetsEveryPage) {
  ASSERT_TRUE(sheet_.Open(0));
  ASSERT_TRUE(sheet_.SelectPage(3));
  Notifications();
  Recorded().react = Answer(PSN_QUERYCANCEL, 800, TRUE);
  EXPECT_FALSE(sheet_.PressCancel());
  Recorded().react = nullptr;
  EXPECT_TRUE(sheet_.PressCancel());
  // Each press asks once, and only the second is allowed through. Pages 1 and 2 were jumped over
  // and never made, so they get no PSN_RESET.
  EXPECT_EQ(Notifications(),
            (Lines{"PSN_QUERYCANCEL @800", "PSN_QUERYCANCEL @800", "PSN_RESET @113", "PSN_RESET @800"}));
  EXPECT_FALSE(sheet_.IsOpen());
}

TEST_F(Sheets, AnswersThePagesMessages) {
  ASSERT_TRUE(sheet_.Open(0));
  const HWND sheet = sheet_.Handle();
  const HWND first = sheet_.PageWindow(0);
  EXPECT_EQ(Dialogs().Send(sheet, PSM_GETCURRENTPAGEHWND, 0, 0), reinterpret_cast<LRESULT>(first));
  EXPECT_EQ(Dialogs().Send(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(first), 0), 0);
  // The sheet's own handle is a valid window but not one of its pages.
  EXPECT_EQ(Dialogs().Send(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(sheet), 0), -1);
  EXPECT_EQ(Dialogs().Send(sheet, PSM_SETCURSEL, 2, 0), TRUE);
  EXPECT_EQ(sheet_.CurrentPage(), 2);
  // This relies on the selection above, which gave page 2 its window.
  EXPECT_EQ(Dialogs().Send(sheet, PSM_INDEXTOHWND, 2, 0), reinterpret_cast<LRESULT>(sheet_.PageWindow(2)));
  EXPECT_EQ(Dialogs().Send(sheet, PSM_SETCURSEL, 9, 0), FALSE);
}

TEST_F(Sheets, RecordsTheSheetCannotShowAreRefused) {
  struct Case {
    const char* what;
    DWORD size;
    DWORD flags;
    const WCHAR* templateName;
  } cases[] = {
      {"too small", 20, 0, nullptr},
      {"template in memory", sizeof(PROPSHEETPAGEW), PSP_DLGINDIRECT, nullptr},
      {"callback", sizeof(PROPSHEETPAGEW), 0x80, nullptr},
      {"named template", sizeof(PROPSHEETPAGEW), 0, u"JOBOPTIONS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an acceptable record, so the refusal comes from the fields overwritten
    // below. Without a template name, the numeric template 113 stays in place.
    PROPSHEETPAGEW page = PageRecord(113);
    page.dwSize = c.size;
    page.dwFlags = c.flags;
    if (c.templateName != nullptr) page.pszTemplate = c.templateName;
    EXPECT_EQ(sheet_.AddPage(page), -1);
  }
  PROPSHEETPAGEW titled = PageRecord(800, SupportModule());
  // The sheet uses the title and icon fields only when their flags are set.
  titled.dwFlags = PSP_USEHICON | 0x8;  // PSP_USETITLE
  titled.pszTitle = u"自定义";
  titled.hIcon = Resources().LoadIconResource(SupportModule(), 1102);
  const int index = sheet_.AddPage(titled);
  ASSERT_GE(index, 0);
  EXPECT_EQ(U8(sheet_.PageTitle(index)), "自定义");
  EXPECT_EQ(sheet_.PageIcon(index), titled.hIcon);
}

}  // namespace
}  // namespace zl::testing
