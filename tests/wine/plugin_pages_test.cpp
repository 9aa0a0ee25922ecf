// The plug-in's own pages and dialogs in a real property sheet under Wine, driven through
// the scenario runner's user interface on real windows: what the headless scenarios check
// of them, on the system's controls.
#include <gtest/gtest.h>

#include "interface/window_messages.h"
#include "notification_orders.h"
#include "platform/platform.h"
#include "plugin_sheet.h"
#include "real_sheet.h"
#include "user_interface.h"

namespace zl::testing {
namespace {

constexpr INT kApplyButton = 0x3021;  // the sheet's Apply
constexpr INT kOkButton = 1;          // IDOK

// The Overlay page and its definition dialog.
constexpr UINT kOverlayPage = 109;
constexpr UINT kOverlayDialog = 203;
constexpr INT kDefinedOverlays = 1057;
constexpr INT kNewOverlay = 1059;
constexpr INT kOverlayName = 1101;
constexpr INT kFormName = 1109;
constexpr INT kAddForm = 1110;

TEST(PluginPages, AnOverlayDefinedInItsDialogIsListedAndSavedOnApply) {
  PluginSheet sheet;
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kOverlayPage);
  ASSERT_NE(page, nullptr);
  const auto ui = host::MakeUserInterface();
  ASSERT_EQ(ui->Rows(page, kDefinedOverlays)->cells.size(), 0u);

  ui->AnswerNextDialog(kOverlayDialog, [&](HWND dialog) {
    EXPECT_TRUE(ui->SelectText(dialog, kOverlayName, 0, -1));
    EXPECT_TRUE(ui->Type(dialog, kOverlayName, u"Invoice"));
    EXPECT_TRUE(ui->Type(dialog, kFormName, u"Logo"));
    EXPECT_TRUE(ui->Click(dialog, kAddForm));
    EXPECT_TRUE(ui->Click(dialog, kOkButton));
    EXPECT_TRUE(ui->DialogEnded(dialog));
  });
  ASSERT_TRUE(ui->Click(page, kNewOverlay));
  EXPECT_TRUE(ui->AnswersUsed());
  EXPECT_TRUE(ui->AnswerErrors().empty());
  const auto rows = ui->Rows(page, kDefinedOverlays);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->cells.size(), 1u);
  EXPECT_EQ(rows->cells[0].at(0), u"Invoice");

  const auto ini = sheet.DriverFile("ZLSAMPLE.INI");
  ASSERT_FALSE(ini.empty());
  EXPECT_EQ(IniValue(ini, "OverlaySetting", "Overlay_Num"), "");
  ASSERT_TRUE(ui->Click(sheet.Window(), kApplyButton));
  PumpMessages();
  EXPECT_EQ(IniValue(ini, "OverlaySetting", "Overlay_Num"), "1");
  EXPECT_EQ(IniValue(ini, "Overlay_Info 0", "Overlay_Name"), "Invoice");
  EXPECT_EQ(IniValue(ini, "Overlay_Info 0", "Form_Name 0"), "Logo");
}

// The Job Options page and its Job PIN dialog.
constexpr UINT kJobOptionsPage = 113;
constexpr UINT kJobPinDialog = 202;
constexpr INT kHeldJob = 1510;
constexpr INT kJobName = 1006;
constexpr INT kJobPin = 1008;

TEST(PluginPages, TheJobPinDialogsEditsKeepOnlyWhatTheFieldsMayHold) {
  PluginSheet sheet("ZLHDD=True");
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  const auto ui = host::MakeUserInterface();
  using Selection = std::pair<DWORD, DWORD>;

  ui->AnswerNextDialog(kJobPinDialog, [&](HWND dialog) {
    EXPECT_TRUE(ui->Type(dialog, kJobPin, u"1a2"));
    EXPECT_EQ(ui->Text(dialog, kJobPin), u"12");
    EXPECT_EQ(ui->EditSelection(dialog, kJobPin), (Selection{2, 2}));
    // OK with a short PIN is refused with a message box; the dialog stays on the PIN.
    EXPECT_TRUE(ui->Click(dialog, kOkButton));
    EXPECT_FALSE(ui->DialogEnded(dialog));
    EXPECT_EQ(ui->ControlId(ui->FocusedControl()), kJobPin);
    EXPECT_TRUE(ui->SelectText(dialog, kJobPin, 2, 2));
    EXPECT_TRUE(ui->Type(dialog, kJobPin, u"3x45"));
    EXPECT_EQ(ui->Text(dialog, kJobPin), u"1234");
    EXPECT_TRUE(ui->Type(dialog, kJobName, u"Q\"4 \"report"));
    EXPECT_EQ(ui->Text(dialog, kJobName), u"Q4 report");
    EXPECT_EQ(ui->EditSelection(dialog, kJobName), (Selection{9, 9}));
    EXPECT_TRUE(ui->Click(dialog, kOkButton));
    EXPECT_TRUE(ui->DialogEnded(dialog));
  });
  ui->AnswerNextMessageBox(kOkButton);
  ASSERT_TRUE(ui->Click(page, kHeldJob));
  EXPECT_TRUE(ui->AnswersUsed());
  EXPECT_TRUE(ui->AnswerErrors().empty());
  EXPECT_TRUE(ui->IsChecked(page, kHeldJob));
}

constexpr INT kCopies = 1514;
constexpr INT kCopiesSpin = 1515;

TEST(PluginPages, TheCopiesEditAndItsUpDownBehaveAsHeadless) {
  PluginSheet sheet;
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  const auto ui = host::MakeUserInterface();
  EditNotifications notifications(page);

  // A typed non-digit is taken out again as the edit announces it (EN_UPDATE, before it
  // shows): the up-down rewrites the edit inside that notification, whose EN_CHANGE follows.
  ASSERT_TRUE(ui->SelectText(page, kCopies, 0, -1));
  notifications.Take();
  ASSERT_TRUE(ui->Type(page, kCopies, u"1a2"));
  EXPECT_EQ(ui->Text(page, kCopies), u"12");
  EXPECT_EQ(ui->EditSelection(page, kCopies), (std::pair<DWORD, DWORD>{2, 2}));
  EXPECT_EQ(notifications.Take(), DigitsFilteredTypingOf1a2(kCopies));

  // The up-down's position rewrites its buddy, only when the text differs.
  Dialogs().SendToItem(page, kCopiesSpin, UDM_SETPOS32, 0, 42);
  EXPECT_EQ(ui->Text(page, kCopies), u"42");
  EXPECT_EQ(notifications.Take(), OneEditChange(kCopies));
  Dialogs().SendToItem(page, kCopiesSpin, UDM_SETPOS32, 0, 42);
  EXPECT_EQ(notifications.Take(), NotificationLines{});
  EXPECT_EQ(Dialogs().SendToItem(page, kCopiesSpin, UDM_GETPOS32, 0, 0), 42);
}

}  // namespace
}  // namespace zl::testing
