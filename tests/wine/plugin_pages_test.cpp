// The plug-in's own pages and dialogs in a real property sheet under Wine, driven through
// the scenario runner's user interface on real windows: what the headless scenarios check
// of them, on the system's controls.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zl::testing
