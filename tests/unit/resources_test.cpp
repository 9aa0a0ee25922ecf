// Checks the plug-in's compiled resources (resources/zlui.rc as the resource compiler
// makes it, read from the module by the headless toolkit) against the dialogs, controls
// and strings the plug-in relies on, and the shared help table of src/core.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "core/help_table.h"
#include "interface/window_styles.h"
#include "posix/ui/gfx/text_renderer.h"
#include "posix/ui/module_resources.h"
#include "posix/ui/window_geometry.h"
#include "ui_test_support.h"

namespace {

using zl::UINT;

// ---- Expected content ----------------------------------------------------------------

// One control of a dialog template: its kind (derived from class and style) and its text.
struct ControlRow {
  // The row's key is the pair of dialog and control, as a control id repeats between dialogs: 1
  // and 2 stand in each of 200 to 204, and 10001 in 109, 111 and 113.
  long dialog;
  long control;
  // Must be spelled exactly as KindOf returns it, since the test compares the two strings.
  const char* kind;
  // UTF-8, compared whole: the "&" before an accelerator, trailing blanks (control 1385) and line
  // ends all count. Empty where the template gives the control no text.
  const char* text;
};

// clang-format off
constexpr ControlRow kControls[] = {
    // Job Options page
    {113, 1500, "group box", "质量(&Q)"},
    {113, 1501, "owner-drawn", ""},
    {113, 1502, "radio button", "精细"},
    {113, 1503, "radio button", "普通"},
    {113, 1504, "radio button", "快速"},
    {113, 1505, "check box", "黑色使用常规网屏(&B)"},
    {113, 1506, "check box", "省墨模式(&T)"},
    {113, 1507, "group box", "作业类型(&J)"},
    {113, 1508, "radio button", "普通"},
    {113, 1509, "radio button", "校对和打印"},
    {113, 1510, "radio button", "安全打印"},
    {113, 1511, "radio button", "存储到硬盘"},
    {113, 1512, "push button", "PI&N..."},
    {113, 1513, "label", "份数(&C):"},
    {113, 1514, "edit", ""},
    {113, 1515, "up-down", ""},
    {113, 1518, "check box", "逐份打印(&L)"},
    {113, 1525, "group box", "整理装置"},
    {113, 1526, "label", "出纸槽(&O):"},
    {113, 1527, "drop-down list", ""},
    {113, 1528, "label", "装订(&S):"},
    {113, 1529, "drop-down list", ""},
    {113, 1530, "group box", "缩放(&E)"},
    {113, 1532, "edit", ""},
    {113, 1533, "up-down", ""},
    {113, 1534, "label", ""},
    {113, 1535, "push button", "水印(&W)..."},
    {113, 1537, "push button", "高级(&V)..."},
    {113, 10000, "push button", "默认值(&D)"},
    {113, 10001, "owner-drawn", ""},
    // Colour page
    {111, 1200, "group box", "颜色模式"},
    {111, 1201, "label", "颜色控制模式(&C)"},
    {111, 1202, "drop-down list", ""},
    {111, 1210, "label", "颜色匹配(&L):"},
    {111, 1211, "drop-down list", ""},
    {111, 1212, "label", "半色调调整(&J):"},
    {111, 1213, "drop-down list", ""},
    {111, 1214, "owner-drawn", ""},
    {111, 1260, "group box", "颜色设置(&S)"},
    {111, 1266, "drop-down list", ""},
    {111, 1267, "check box", "用户设置(&U)"},
    {111, 1268, "drop-down list", ""},
    {111, 1253, "group box", "黑色处理(&B)"},
    {111, 1254, "radio button", "自动"},
    {111, 1255, "radio button", "复合黑"},
    {111, 1256, "radio button", "纯黑"},
    {111, 1280, "group box", "颜色转换模式(&R)"},
    {111, 1281, "drop-down list", ""},
    {111, 1292, "group box", "ICC 配置文件设置"},
    {111, 1293, "label", "设置名称(&S):"},
    {111, 1295, "drop-down list", ""},
    {111, 1294, "multi-line edit", ""},
    {111, 1296, "push button", "新建(&N)"},
    {111, 1297, "push button", "编辑(&E)"},
    {111, 1298, "push button", "删除(&L)"},
    {111, 10001, "owner-drawn", ""},
    {111, 1215, "push button", "高级(&V)..."},
    {111, 10000, "push button", "默认值(&D)"},
    // Overlay page
    {109, 1050, "drop-down list", ""},
    {109, 1051, "label", "当前叠加打印(&V):"},
    {109, 1052, "list view", ""},
    {109, 1053, "label", ""},
    {109, 1054, "push button", "添加(&A)"},
    {109, 1055, "push button", "删除(&L)"},
    {109, 1056, "label", "已定义的叠加打印(&F):"},
    {109, 1057, "list view", ""},
    {109, 1058, "label", ""},
    {109, 1059, "push button", "新建(&N)"},
    {109, 1060, "push button", "编辑(&E)"},
    {109, 1061, "push button", "删除(&D)"},
    {109, 10001, "owner-drawn", ""},
    // Colour Other dialog
    {200, 1, "default push button", "确定"},
    {200, 2, "push button", "取消"},
    {200, 1301, "check box", "始终使用打印机半色调网纹(&U)"},
    {200, 1300, "group box", "其他"},
    {200, 1302, "check box", "黑色套印(&O)"},
    {200, 1303, "label", "分色打印(&S):"},
    {200, 1304, "drop-down list", ""},
    // ICC profile settings dialog
    {201, 1371, "group box", "选择 ICC 配置文件"},
    {201, 1372, "label", "输入配置文件(&I):"},
    {201, 1390, "drop-down list", ""},
    {201, 1376, "push button", "浏览(&B)"},
    {201, 1373, "label", "输出配置文件(&O):"},
    {201, 1391, "drop-down list", ""},
    {201, 1377, "push button", "浏览(&W)"},
    {201, 1383, "group box", "颜色转换模式(&R)"},
    {201, 1384, "radio button", "视觉感知"},
    {201, 1385, "radio button", "颜色饱和 "},
    {201, 1386, "radio button", "相对色度"},
    {201, 1387, "radio button", "绝对色度"},
    {201, 1340, "group box", "注释(&C)"},
    {201, 1389, "multi-line edit", ""},
    {201, 1378, "label", "设置名称(&S):"},
    {201, 1379, "edit", ""},
    {201, 1, "default push button", "确定"},
    {201, 2, "push button", "取消"},
    // Job PIN dialog
    {202, 1004, "group box", "作业名称设置"},
    {202, 1005, "label", "作业名称(&N):"},
    {202, 1006, "edit", ""},
    {202, 1007, "check box", "要求提供每个打印作业的作业名称(&R)"},
    {202, 1010, "label", "PIN 设置"},
    {202, 1008, "password edit", ""},
    {202, 1009, "label", "请输入 4 位数字。\n"},
    {202, 1, "default push button", "确定"},
    {202, 2, "push button", "取消"},
    // Overlay definition dialog
    {203, 1100, "label", "叠加打印名称(&N):"},
    {203, 1101, "edit", ""},
    {203, 1102, "label", "打印范围(&P):"},
    {203, 1103, "drop-down list", ""},
    {203, 1104, "label", "自定义页(&C):"},
    {203, 1105, "edit", ""},
    {203, 1106, "label", "请输入页码和/或用逗号分隔的页码范围。例如：1,3,5-12"},
    {203, 1107, "group box", "打印格式设置"},
    {203, 1108, "label", "打印格式名称(&M):"},
    {203, 1109, "combo box", ""},
    {203, 1110, "push button", "添加(&A)"},
    {203, 1111, "push button", "重命名(&R)"},
    {203, 1112, "label", "已定义的打印格式(&F):"},
    {203, 1113, "list box", ""},
    {203, 1114, "push button", "删除(&D)"},
    {203, 1, "default push button", "确定"},
    {203, 2, "push button", "取消"},
    // Advanced job dialog
    {204, 1550, "group box", "特殊(&S)"},
    {204, 1553, "icon", ""},
    {204, 1551, "check box", "镜像打印(&M)"},
    {204, 1556, "check box", "作业假脱机(&J)"},
    {204, 1557, "check box", "打印前进行维护操作(&R)"},
    {204, 10000, "push button", "默认值(&D)"},
    {204, 1, "default push button", "确定"},
    {204, 2, "push button", "取消"},
    // Warning notice 0
    {300, 6006, "icon", ""},
    {300, 6001, "label", "警告: 如果打印多份拷贝，请确保仅在打印机驱动程序中选择“逐份打印”。 \n"
                         "不要在应用程序的打印选项中选择“逐份打印."},
    {300, 6002, "label", "注意: 一次装订成册的页数有限"},
    {300, 6003, "label", "纸张厚度    \t\t最大页数\n\n自动      \t\t\t25\n64 - 74gm2  \t\t30\n"
                         "75 - 90gm2  \t\t25\n91 - 104 gm2\t\t22"},
    {300, 6005, "check box", "下次显示此信息(&S)"},
    {300, 1, "default push button", "确定"},
    // Warning notice 1
    {301, 6006, "icon", ""},
    {301, 6001, "label", "警告: \n当打印机共享时，将禁用此功能。如果已有多个用户登录到 Windows XP "
                         "(通过“用户切换”功能)，除第一个登录的用户外，其他用户将不能使用此功能。 "
                         "除此用户之外，是否还有其他用户登录?"},
    {301, 6005, "check box", "下次显示此信息(&S)"},
    {301, 1, "default push button", "确定"},
};
// clang-format on

struct CaptionRow {
  // Each dialog of the module needs one row and no more, because the number of rows is compared
  // with the number of dialogs.
  long dialog;
  const char* caption;
};

// Adding or removing a dialog in the resources means changing this table, and kControls for the
// controls it holds.
constexpr CaptionRow kCaptions[] = {
    {109, "叠加打印"}, {111, "颜色"},         {113, "作业选项"}, {200, "其他"},  {201, "ICC 配置文件设置"},
    {202, "作业 PIN"}, {203, "定义叠加打印"}, {204, "高级"},     {300, "警告:"}, {301, "警告:"},
};

struct StringRow {
  // Must lie in 0 to 0xFFFF, the range the string test walks when it counts the strings present.
  long id;
  // Compared as stored, so placeholders such as %d and the doubled %% stay unformatted here.
  const char* text;
};

// The table is complete as well as correct: the string test also compares its 25 rows with the
// number of strings in the module, so a new string needs a row.
constexpr StringRow kStrings[] = {
    {7001, "( %d-%d %% )"},
    {8000, "密码无效"},
    {8001, "作业名称无效"},
    {8010, "叠加打印"},
    {8011, "页面"},
    {8012, "(最大 %d)"},
    {8030, "所有页"},
    {8031, "首页"},
    {8032, "奇数页"},
    {8033, "偶数页"},
    {8034, "自定义"},
    {8035, "新建叠加打印"},
    {8040, "自动获取可安装选项(&G)"},
    {9101, "颜色数据 %d"},
    {9103, "尚未选择要使用的 CRD。\n请创建并选择 CRD"},
    {9104, "颜色配置文件 (*.icm;*.icc)"},
    {10020, "已存在同名的组。\n请更改为其他名称。"},
    {10021, "请输入叠加打印名称，并将其添加到已定义的叠加打印列表中。"},
    {10022,
     "如果选择了“创建叠加打印”，将会在 EPS 的准备阶段自动设置“PostScript 输出选项”。\n "
     "当取消“创建叠加打印”时，请同时更改 PostScript 输出选项。"},
    {10023, "叠加打印名称中含有系统代码页无法保存的字符。\n请更改为其他名称。"},
    {10050, "一项或多项设置无效。"},
    {20002, "选择输入配置文件"},
    {20003, "选择输出配置文件"},
    {20006, "CRD 数据文件创建失败"},
    {30010, "信息"},
};

// Ids are separate for each resource type, so a number may recur in another table: 7001 is both an
// icon and a string. The bitmap and icon lists are not compared with a total, unlike the dialogs
// and strings.
constexpr long kBitmaps[] = {6050, 6051, 6052, 6053, 6054, 6055};
constexpr long kIcons[] = {7000, 7001, 7002};

// ---- What a control is, by its class and style -------------------------------------------

bool IsClass(const zl::WString& name, const char* wanted) {
  // Letter case is ignored, as Windows does for window class names, so "BUTTON" and "Button" are
  // the same class.
  const std::string text = zl::ToUtf8(name);
  // Equal lengths are settled first, which keeps wanted[i] inside its text in the loop and stops a
  // mere prefix from matching.
  if (text.size() != std::string(wanted).size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char holds for UTF-8 bytes above 0x7F where char is signed.
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(wanted[i]))) {
      return false;
    }
  }
  return true;
}

// Goes by the class first and then by the style bits that subdivide it. A class or subtype that no
// branch returns for drops through to the last line, so its name reaches the failure message
// instead of passing as a near relative.
std::string KindOf(const zl::posix::ui::ControlTemplate& c) {
  if (IsClass(c.className, "Button")) {
    // The button type is a number in the low bits, not a set of flags, so it is masked out and
    // compared whole. In Win32 a group box is 7 and an automatic check box 3; testing the bits of
    // 3 alone would match both.
    switch (c.style & zl::BS_TYPEMASK) {
      case zl::BS_GROUPBOX: return "group box";
      case zl::BS_AUTOCHECKBOX: return "check box";
      case zl::BS_AUTORADIOBUTTON: return "radio button";
      case zl::BS_OWNERDRAW: return "owner-drawn";
      case zl::BS_DEFPUSHBUTTON: return "default push button";
      // BS_PUSHBUTTON is zero in Win32, so only a comparison of the masked value can recognise it;
      // a bit test would never be true.
      case zl::BS_PUSHBUTTON: return "push button";
    }
  } else if (IsClass(c.className, "Static")) {
    // The static type is a number too. Everything but an icon counts as a label, including those
    // with no text, such as control 1534.
    if ((c.style & zl::SS_TYPEMASK) == zl::SS_ICON) return "icon";
    return "label";
  } else if (IsClass(c.className, "Edit")) {
    // The password style is tested before the multi-line one, so an edit control with both would
    // be reported as a password edit.
    if (c.style & zl::ES_PASSWORD) return "password edit";
    if (c.style & zl::ES_MULTILINE) return "multi-line edit";
    return "edit";
  } else if (IsClass(c.className, "ComboBox")) {
    // In Win32 the drop-down list value 3 contains the bits of the drop-down value 2, so both
    // tests compare the masked value. Any other combo type leaves this branch without a return.
    if ((c.style & zl::CBS_TYPEMASK) == zl::CBS_DROPDOWNLIST) return "drop-down list";
    if ((c.style & zl::CBS_TYPEMASK) == zl::CBS_DROPDOWN) return "combo box";
  } else if (IsClass(c.className, "ListBox")) {
    return "list box";
  } else if (IsClass(c.className, "SysListView32")) {
    return "list view";
  } else if (IsClass(c.className, "msctls_updown32")) {
    return "up-down";
  }
  // Reached by an unlisted class and also by a known class with an unlisted type, for example
  // "unknown (Button)". No row uses such a kind, so the comparison fails and shows the class.
  return "unknown (" + zl::ToUtf8(c.className) + ")";
}

// The plug-in module's resources as the headless toolkit reads them.
class CompiledResources : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, as GoogleTest builds a new fixture object for every one.
  void SetUp() override {
    std::string error;
    resources_ = zl::posix::ui::ModuleResources::Of(zl::testing::PluginModule(), &error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why Resources() can
    // dereference the pointer without a check of its own.
    ASSERT_NE(resources_, nullptr) << error;
  }
  // Valid only after SetUp has succeeded.
  const zl::posix::ui::ModuleResources& Resources() const { return *resources_; }

 private:
  // The fixture only keeps the pointer and never deletes what it points to.
  const zl::posix::ui::ModuleResources* resources_ = nullptr;
};

// ---- Compiled resources ----------------------------------------------------------------

TEST_F(CompiledResources, DialogsHaveTheirCaptionsAndTheDialogFont) {
  for (const CaptionRow& row : kCaptions) {
    SCOPED_TRACE("dialog " + std::to_string(row.dialog));
    const auto* dialog = Resources().Dialog(static_cast<UINT>(row.dialog));
    // Stops the whole test at the first missing dialog, as the lines below dereference the
    // pointer; the trace above says which row it was.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(zl::ToUtf8(dialog->caption), row.caption);
    EXPECT_EQ(zl::ToUtf8(dialog->fontName), "宋体");
    EXPECT_EQ(dialog->fontSize, 9);
  }
  // The loop shows that each listed dialog exists, and the equal count that the module has no
  // others: with ten rows, an eleventh dialog fails here.
  EXPECT_EQ(Resources().Dialogs().size(), sizeof(kCaptions) / sizeof(kCaptions[0]));
}

// Goes from the table to the templates; DialogsHoldNoOtherControls goes the other way. Together
// they make a control that is missing, doubled or added show up.
TEST_F(CompiledResources, EachControlStandsOnceWithItsKindAndText) {
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE("dialog " + std::to_string(row.dialog) + ", control " + std::to_string(row.control));
    const auto* dialog = Resources().Dialog(static_cast<UINT>(row.dialog));
    ASSERT_NE(dialog, nullptr);
    // Counts the matches instead of stopping at the first, so that an id used twice in one dialog
    // is noticed.
    int found = 0;
    for (const auto& control : dialog->controls) {
      if (control.id != row.control) continue;
      ++found;
      EXPECT_EQ(KindOf(control), row.kind);
      EXPECT_EQ(zl::ToUtf8(control.text), row.text);
      // The resource compiler makes every control a visible child.
      EXPECT_EQ(control.style & (zl::WS_CHILD | zl::WS_VISIBLE), zl::WS_CHILD | zl::WS_VISIBLE);
    }
    // Zero means the control is missing from the dialog, two or more that its id is used again.
    // The check comes after the loop, so each match has already had its kind and text compared.
    EXPECT_EQ(found, 1);
  }
}

// Walks every control of every dialog in the module and looks for its row, which catches a control
// added to the resources without an entry in kControls.
TEST_F(CompiledResources, DialogsHoldNoOtherControls) {
  for (const auto& [dialogId, dialog] : Resources().Dialogs()) {
    for (const auto& control : dialog.controls) {
      bool listed = false;
      for (const ControlRow& row : kControls) {
        // Both numbers must agree in the same row: a control 1 in dialog 109 would not be covered
        // by the rows for the OK buttons of other dialogs.
        listed = listed || (row.dialog == dialogId && row.control == control.id);
      }
      EXPECT_TRUE(listed) << "dialog " << dialogId << " has control " << control.id << " \"" << zl::ToUtf8(control.text)
                          << "\"";
    }
  }
}

// Looks up each row by id first, then counts the strings of the whole id range to find any that
// have no row.
TEST_F(CompiledResources, StringTableHoldsItsTexts) {
  for (const StringRow& row : kStrings) {
    SCOPED_TRACE("string " + std::to_string(row.id));
    const zl::WString* text = Resources().String(static_cast<UINT>(row.id));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(zl::ToUtf8(*text), row.text);
  }
  int strings = 0;
  // String ids are 16-bit numbers in Windows resources, so every possible id is tried. Each
  // comparison adds 1 for a string that exists and 0 for a null result.
  for (UINT id = 0; id <= 0xFFFF; ++id) strings += Resources().String(id) != nullptr;
  EXPECT_EQ(strings, static_cast<int>(sizeof(kStrings) / sizeof(kStrings[0])));
}

// Each id must be found as its own type and be empty as the other, so an image compiled under the
// wrong resource type fails even though its number is present.
TEST_F(CompiledResources, BitmapsAndIconsAreThere) {
  for (const long id : kBitmaps) {
    SCOPED_TRACE("bitmap " + std::to_string(id));
    EXPECT_FALSE(Resources().Bitmap(static_cast<UINT>(id)).empty());
    EXPECT_TRUE(Resources().IconFile(static_cast<UINT>(id)).empty());
  }
  for (const long id : kIcons) {
    SCOPED_TRACE("icon " + std::to_string(id));
    EXPECT_FALSE(Resources().IconFile(static_cast<UINT>(id)).empty());
    EXPECT_TRUE(Resources().Bitmap(static_cast<UINT>(id)).empty());
  }
}

// A label with an accelerator names the control after it: it shows whole on one line in
// its own width, as the dialog font draws it (a wrapped line would be cut at its height).
TEST_F(CompiledResources, LabelsThatNameAControlFitOnOneLine) {
  std::string error;
  const auto text = zl::posix::gfx::TextRenderer::Open(&error);
  // Without an opened renderer nothing can be measured, so the test ends here with the reason
  // instead of passing unmeasured.
  ASSERT_TRUE(text.has_value()) << error;
  for (const auto& [dialogId, dialog] : Resources().Dialogs()) {
    // Made anew for each dialog, since template coordinates are dialog units, whose size in pixels
    // depends on the dialog's font.
    const zl::posix::ui::DialogUnits units(dialog);
    for (const auto& control : dialog.controls) {
      // Picks labels whose text holds "&", such as "份数(&C):". Plain notes like the paper table of
      // dialog 300 have none and may run over several lines.
      if (KindOf(control) != "label" || control.text.find(u'&') == zl::WString::npos) continue;
      SCOPED_TRACE("dialog " + std::to_string(dialogId) + ", label " + std::to_string(control.id) + " \"" +
                   zl::ToUtf8(control.text) + "\"");
      const auto rect = units.ToPixels(control.x, control.y, control.cx, control.cy);
      // Word breaking is on, so a text too wide for its label shows up as a second line in the
      // layout.
      const auto layout = text->Layout(rect, control.text, zl::posix::gfx::DT_WORDBREAK);
      EXPECT_EQ(layout.lines.size(), 1u);
      // A run of text that offers no place to break stays on one line however long it is, so the
      // right edge is checked as well as the number of lines.
      EXPECT_LE(layout.bounds.right, rect.right);
    }
  }
}

// ---- Help table ------------------------------------------------------------------------

TEST(HelpTable, StartsWithOkAndCancelAndEndsWithTheTerminator) {
  EXPECT_EQ(zl::kHelpTable[0].controlId, 1u);
  EXPECT_EQ(zl::kHelpTable[0].helpContextId, 3u);
  EXPECT_EQ(zl::kHelpTable[1].controlId, 2u);
  EXPECT_EQ(zl::kHelpTable[1].helpContextId, 4u);
  // kHelpPairCount counts the real pairs without the terminator, so the last of them is at
  // kHelpPairCount - 1.
  EXPECT_EQ(zl::kHelpTable[zl::kHelpPairCount - 1].controlId, 1458u);
  EXPECT_EQ(zl::kHelpTable[zl::kHelpPairCount - 1].helpContextId, 1053u);
  // The entry after the last pair holds two zeros, the mark at which a Windows help id array ends.
  // The array is therefore one entry longer than kHelpPairCount.
  EXPECT_EQ(zl::kHelpTable[zl::kHelpPairCount].controlId, 0u);
  EXPECT_EQ(zl::kHelpTable[zl::kHelpPairCount].helpContextId, 0u);
}

// The order of the two entries is part of the check: a search that stops at the first match for
// 1249 gets 1301, and swapping them would change that answer.
TEST(HelpTable, Control1249StandsTwiceFirstWith1301ThenWith1400) {
  std::vector<std::uint32_t> contexts;
  // The range also takes in the zero terminator, which the comparison with 1249 leaves out.
  for (const zl::HelpPair& pair : zl::kHelpTable) {
    if (pair.controlId == 1249) contexts.push_back(pair.helpContextId);
  }
  EXPECT_EQ(contexts, (std::vector<std::uint32_t>{1301, 1400}));
}

// The flat view puts pair i at words 2i and 2i + 1, control id first and help context second.
TEST(HelpTable, WordsAreThePairsInOrder) {
  const std::uint32_t* words = zl::HelpTableWords();
  EXPECT_EQ(words[0], 1u);
  EXPECT_EQ(words[1], 3u);
  // Pair 4 starts at word 8, after four pairs of two words. A pair further in shows that the step
  // between pairs holds beyond the first.
  EXPECT_EQ(words[2 * 4], zl::kHelpTable[4].controlId);
  EXPECT_EQ(words[2 * 4 + 1], zl::kHelpTable[4].helpContextId);
  // The terminator must be reachable through the flat view too, since a reader of the words has
  // only that zero control id to stop at.
  EXPECT_EQ(words[2 * zl::kHelpPairCount], 0u);
}

}  // namespace
