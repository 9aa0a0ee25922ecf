// What the plug-in's pages ask of the system in a real property sheet, recorded by the
// Windows host through the plug-in's import entries: message boxes (really shown and
// answered), beeps, help, shell opens, open-file dialogs, and the support library it loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugin_calls.h"
#include "plugin_sheet.h"
#include "user_interface.h"

#include "win32/win32_handles.h"

namespace zl::testing {
namespace {

// A sheet whose plug-in is watched from before it adds its pages, and the user.
class WatchedSheet : public ::testing::Test {
 protected:
  // Opens the sheet on the page of this template; null when it has none.
  HWND Open(UINT templateId) {
    sheet_ = std::make_unique<PluginSheet>("", &calls_);
    return sheet_->Window() != nullptr ? sheet_->ShowPage(templateId) : nullptr;
  }

  host::PluginCalls calls_;  // goes last: the plug-in is unloaded before its entries are put back
  std::unique_ptr<PluginSheet> sheet_;
  std::unique_ptr<host::UserInterface> ui_ = host::MakeUserInterface();
};

constexpr UINT kSupportPage = 800;
constexpr INT kSupportButton = 1002;

TEST_F(WatchedSheet, TheSupportPageOpensItsAddressThroughTheShellAndAsksHelpWithoutAViewer) {
  const HWND page = Open(kSupportPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(calls_.LoadsOf("zlsupport.dll"), 1u);
  EXPECT_EQ(calls_.LoadsOf("ZLSUPPORT.DLL"), 1u);

  ASSERT_TRUE(ui_->Click(page, kSupportButton));
  ASSERT_TRUE(ui_->AskHelp(page, kSupportButton));
  const auto opened = calls_.Shown().All<ShellOpened>();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].file, u"https://support.example.com/zl/sample-color-laser");
  const auto help = calls_.Shown().All<HelpShown>();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].controlId, kSupportButton);
  EXPECT_EQ(help[0].command, static_cast<UINT>(HELP_WM_HELP));
}

// The Job Options page's copies and zoom edits.
constexpr UINT kJobOptionsPage = 113;
constexpr UINT kColourPage = 111;
constexpr INT kCopies = 1514;
constexpr INT kZoom = 1532;

TEST_F(WatchedSheet, ARefusedValueBeepsAndShowsARealMessageBoxThatTheUserAnswers) {
  const HWND page = Open(kJobOptionsPage);
  ASSERT_NE(page, nullptr);

  ASSERT_TRUE(ui_->SelectText(page, kCopies, 0, -1));
  ASSERT_TRUE(ui_->Type(page, kCopies, u"1a2"));
  EXPECT_EQ(calls_.Shown().All<BeepSounded>().size(), 1u);

  ASSERT_TRUE(ui_->SelectText(page, kZoom, 0, -1));
  ASSERT_TRUE(ui_->Paste(page, kZoom, u""));
  ui_->AnswerNextMessageBox(IDOK);
  sheet_->ShowPage(kColourPage);  // refused: the zoom is empty
  EXPECT_TRUE(ui_->AnswersUsed());
  EXPECT_TRUE(ui_->AnswerErrors().empty());
  const auto boxes = calls_.Shown().All<MessageBoxShown>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"一项或多项设置无效。");
  EXPECT_FALSE(boxes[0].caption.has_value());
  EXPECT_EQ(boxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[0].answer, IDOK);
  EXPECT_EQ(calls_.Shown().All<BeepSounded>().size(), 2u);
}

// A record that goes puts the plug-in's entries back: the next one sees only what it watches.
TEST(PluginCallsRecord, PutsThePluginsEntriesBackWhenItGoes) {
  auto first = std::make_unique<host::PluginCalls>();
  PluginSheet sheet("", first.get());
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  const auto ui = host::MakeUserInterface();
  ASSERT_TRUE(ui->SelectText(page, kCopies, 0, -1));
  ASSERT_TRUE(ui->Type(page, kCopies, u"a"));
  EXPECT_EQ(first->Shown().All<BeepSounded>().size(), 1u);
  first.reset();

  host::PluginCalls second;
  ASSERT_TRUE(ui->Type(page, kCopies, u"b"));
  EXPECT_TRUE(second.Shown().Events().empty());
  second.Watch(GetModuleHandleW(L"zlui.dll"));
  ASSERT_TRUE(ui->Type(page, kCopies, u"c"));
  EXPECT_EQ(second.Shown().All<BeepSounded>().size(), 1u);
}

// The colour page's ICC setting dialog and its browse buttons.
constexpr INT kColourMode = 1202;
constexpr INT kIccMode = 2;
constexpr INT kNewSetting = 1296;
constexpr UINT kIccDialog = 201;
constexpr INT kBrowseInput = 1376;

TEST_F(WatchedSheet, TheOpenFileDialogIsAnsweredFromTheQueueWithinTheCallersBuffer) {
  const HWND page = Open(kColourPage);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ui_->Choose(page, kColourMode, kIccMode));

  struct Case {
    const char* what;
    std::optional<WString> queued;
    bool queue;
    bool chosen;
  };
  const WString tooLong = u"C:\\" + WString(400, u'p') + u".icc";
  const Case cases[] = {
      {"a path", u"C:\\profiles\\photo.icc", true, true},
      {"a cancel", std::nullopt, true, false},
      {"a path longer than the buffer", tooLong, true, false},
      {"nothing queued", std::nullopt, false, false},
  };
  ui_->AnswerNextDialog(kIccDialog, [&](HWND dialog) {
    for (const Case& c : cases) {
      if (c.queue) calls_.QueueFileChoice(c.queued);
      EXPECT_TRUE(ui_->Click(dialog, kBrowseInput)) << c.what;
    }
  });
  ASSERT_TRUE(ui_->Click(page, kNewSetting));
  EXPECT_TRUE(ui_->AnswerErrors().empty());
  EXPECT_EQ(calls_.AnswerErrors(),
            std::vector<std::string>{"an open-file dialog came with no choice queued; it was cancelled"});
  EXPECT_TRUE(calls_.AnswersUsed());
  calls_.QueueFileChoice(std::nullopt);
  EXPECT_FALSE(calls_.AnswersUsed());

  const auto shown = calls_.Shown().All<OpenFileShown>();
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(shown[i].title, u"选择输入配置文件");
    EXPECT_EQ(shown[i].folder, u"C:\\windows\\system32\\spool\\drivers\\color");
    EXPECT_EQ(shown[i].filter, u"颜色配置文件 (*.icm;*.icc)|*.icm;*.icc");
    EXPECT_EQ(shown[i].chosen, cases[i].chosen ? cases[i].queued : std::nullopt);
  }
}

}  // namespace
}  // namespace zl::testing
