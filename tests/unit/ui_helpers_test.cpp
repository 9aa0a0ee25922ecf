// The user-interface helpers every page shares, run on the headless toolkit: control runs,
// message boxes, context help, the sheet's Apply button and the system test.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/driver_files.h"
#include "core/help_table.h"
#include "core/module_state.h"
#include "core/ui_helpers.h"
#include "forwarding_ports.h"
#include "headless/user_actions.h"
#include "host_sheet.h"
#include "test_text.h"
#include "ui_adapter_cases.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

// ---- Control runs -------------------------------------------------------------------------

class ControlRanges : public UiTest {};

// A fresh dialog per case keeps one run's effects out of the next. The case supplies both the
// action and the control states expected after it.
TEST_F(ControlRanges, RunsOfTheJobPinDialog) {
  for (const ControlRangeCase& c : ControlRangeCases()) {
    SCOPED_TRACE(c.what);
    const HWND dialog = OpenDialog(kControlRangeDialog);
    // This control starts disabled, so a case whose run enables it has a change to show.
    Dialogs().Enable(Dialogs().DialogItem(dialog, kInitiallyDisabled), false);
    c.act(dialog);
    for (const auto& [id, state] : c.expected) EXPECT_EQ(StateOf(dialog, id), state) << "control " << id;
    Dialogs().Destroy(dialog);
  }
}

// ---- Message boxes -------------------------------------------------------------------------

class Messages : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // ShowMessageById takes ids but no module, so the string table to search has to be set here,
    // after the base set-up.
    Module().module = PluginModule();  // the plug-in's string table
  }
};

TEST_F(Messages, TextsAndCaptionsComeFromTheStringTable) {
  struct Case {
    UINT text;
    UINT caption;
    UINT style;
    const char* shown;
    std::optional<std::string> title;  // none: the system's default caption
  } cases[] = {
      {10050, 0, MB_ICONERROR, "一项或多项设置无效。", std::nullopt},
      {10022, 30010, MB_ICONINFORMATION,
       "如果选择了“创建叠加打印”，将会在 EPS 的准备阶段自动设置“PostScript 输出选项”。\n "
       "当取消“创建叠加打印”时，请同时更改 PostScript 输出选项。",
       "信息"},
      {8000, 4242, MB_ICONERROR, "密码无效", ""},  // a caption missing from the table is empty
  };
  const HWND owner = OpenDialog(202);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    user_.Shown().Clear();
    ShowMessageById(owner, c.text, c.caption, c.style);
    const auto boxes = user_.Shown().All<MessageBoxShown>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(U8(boxes[0].text), c.shown);
    EXPECT_EQ(boxes[0].caption.has_value(), c.title.has_value());
    if (c.title) {
      EXPECT_EQ(U8(*boxes[0].caption), *c.title);
    }
    EXPECT_EQ(boxes[0].style, c.style);
  }
}

TEST_F(Messages, TheLastErrorBoxShowsTheSystemsText) {
  struct Case {
    DWORD error;
    const char* text;
  } cases[] = {{5, "拒绝访问。\r\n"}, {123456, "123456"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    user_.Shown().Clear();
    System().SetLastError(c.error);
    ShowLastErrorBox();
    const auto boxes = user_.Shown().All<MessageBoxShown>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(U8(boxes[0].text), c.text);
    EXPECT_EQ(U8(boxes[0].caption.value_or(u"")), "Error");
    EXPECT_EQ(boxes[0].style, MB_ICONINFORMATION);
  }
}

// ---- Context help --------------------------------------------------------------------------

class ContextHelp : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Recorded().react = [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
      return AnswerContextHelp(HelpFilePath(), message, wParam, lParam) ? 0 : message == WM_INITDIALOG;
    };
  }

  // Each way of asking gives one help call, with the shared table, for the control that
  // asked or the dialog that was clicked.
  void ExpectOneHelpCallPerRequest(HWND dialog) {
    struct Case {
      const char* what;
      std::function<bool()> ask;
      UINT command;
      INT control;  // of the window WinHelp is called for; 0: the dialog itself
    } cases[] = {
        {"F1 on an edit", [&] { return host::headless::AskHelp(dialog, 1006); }, HELP_WM_HELP, 1006},
        {"F1 on a label", [&] { return host::headless::AskHelp(dialog, 1009); }, HELP_WM_HELP, 1009},
        {"right click on a check box", [&] { return host::headless::RightClick(dialog, 1007); }, HELP_CONTEXTMENU,
         1007},
        {"right click on a label", [&] { return host::headless::RightClick(dialog, 1010); }, HELP_CONTEXTMENU, 0},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      user_.Shown().Clear();
      ASSERT_TRUE(c.ask());
      const auto help = user_.Shown().All<HelpShown>();
      ASSERT_EQ(help.size(), 1u);
      EXPECT_EQ(help[0].command, c.command);
      EXPECT_EQ(help[0].controlId, c.control);
      EXPECT_EQ(help[0].window, c.control != 0 ? Dialogs().DialogItem(dialog, c.control) : dialog);
      EXPECT_EQ(help[0].data, reinterpret_cast<ULONG_PTR>(HelpTableWords()));
      EXPECT_EQ(help[0].helpFile, WString(HelpFilePath()));
    }
  }
};

TEST_F(ContextHelp, TheControlThatAskedOrTheWindowClickedGetsTheSharedTable) {
  ExpectOneHelpCallPerRequest(OpenDialog(202));
}

// The dialog's procedure answers and lets the message go on, as the plug-in's do: it must
// stop at the modal dialog and not reach the page that owns it, whose procedure would
// answer it a second time.
TEST_F(ContextHelp, AModalDialogAnswersItsOwnHelpOnce) {
  const HWND owner = OpenDialog(200);
  host::headless::QueueDialog(202, [&](HWND dialog) {
    ExpectOneHelpCallPerRequest(dialog);
    Dialogs().EndDialog(dialog, 0);
  });
  EXPECT_EQ(Dialogs().RunModalDialog(PluginModule(), 202, owner, RecordingProcedure, 0), 0);
}

TEST_F(ContextHelp, AHandleOfMinusOneAsksForNothing) {
  HELPINFO menu{};
  menu.cbSize = sizeof menu;
  menu.hItemHandle = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-1));
  EXPECT_TRUE(AnswerContextHelp(HelpFilePath(), WM_HELP, 0, reinterpret_cast<LPARAM>(&menu)));
  EXPECT_TRUE(AnswerContextHelp(HelpFilePath(), WM_CONTEXTMENU, static_cast<WPARAM>(-1), MakeLong(5, 5)));
  EXPECT_FALSE(AnswerContextHelp(HelpFilePath(), WM_COMMAND, 0, 0));
  EXPECT_TRUE(user_.Shown().Events().empty());
}

// ---- The sheet and the system --------------------------------------------------------------

class SheetHelpers : public UiTest {};

TEST_F(SheetHelpers, APageThatChangedTurnsTheApplyButtonOn) {
  host::HostSheet sheet;
  sheet.AddPage(PageRecord(113));
  ASSERT_TRUE(sheet.Open());
  EXPECT_FALSE(sheet.Changed());
  NotifySheetChanged(sheet.PageWindow(0));
  EXPECT_TRUE(sheet.Changed());
}

// Replaces the system port while a test runs, answering a version of its choice.
class VersionSystem final : public testing::ForwardingSystem {
 public:
  explicit VersionSystem(std::optional<OsVersion> version) : version_(version) {}

  std::optional<OsVersion> Version() override { return version_; }

 private:
  std::optional<OsVersion> version_;
};

TEST(SystemTest, OnlyVersionsFivePointOneAndFivePointTwo) {
  struct Case {
    std::optional<OsVersion> version;
    BOOL expected;
  } cases[] = {
      {OsVersion{4, 0}, FALSE}, {OsVersion{5, 0}, FALSE}, {OsVersion{5, 1}, TRUE},   {OsVersion{5, 2}, TRUE},
      {OsVersion{6, 0}, FALSE}, {OsVersion{6, 1}, FALSE}, {OsVersion{10, 0}, FALSE}, {std::nullopt, FALSE},
  };
  for (const Case& c : cases) {
    VersionSystem system(c.version);
    EXPECT_EQ(IsWindowsXpOrServer2003(), c.expected)
        << (c.version ? std::to_string(c.version->major) + "." + std::to_string(c.version->minor) : "unknown");
  }
}

}  // namespace
}  // namespace zl::testing
