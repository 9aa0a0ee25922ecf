// The Colour page and its ICC setting dialog in a real property sheet under Wine, with two
// real profiles installed in the system's colour directory: the dialog lists them by class
// through the system's enumeration, and a data file the system cannot make is refused with
// its error boxes, the setting not accepted and the last good file kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/utf8.h"
#include "interface/com.h"
#include "platform/platform.h"
#include "plugin_sheet.h"
#include "real_sheet.h"
#include "resources/resource_ids.h"
#include "shown_message_boxes.h"
#include "user_interface.h"

namespace zl::testing {
namespace {

namespace fs = std::filesystem;

constexpr INT kOkButton = 1;  // IDOK
constexpr INT kIccMode = 2;   // the colour control's ICC entry

// Debian's profiles, seen through Wine's drive for the root folder, and their descriptions.
const fs::path kSrgb = "Z:\\usr\\share\\color\\icc\\sRGB.icc";
const fs::path kSwop = "Z:\\usr\\share\\color\\icc\\ghostscript\\default_cmyk.icc";
constexpr char16_t kSrgbText[] = u"sRGB";
constexpr char16_t kSwopText[] = u"Artifex CMYK SWOP Profile";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The position of an entry in a combo box's list; -1 when it is not there.
INT EntryOf(host::UserInterface& ui, HWND window, INT id, WStringView text) {
  const auto entries = ui.Entries(window, id);
  if (!entries) return -1;
  const auto found = std::find(entries->texts.begin(), entries->texts.end(), text);
  return found == entries->texts.end() ? -1 : static_cast<INT>(found - entries->texts.begin());
}

// A list's entries, "a" "b", for a failure's message.
std::string ListedTexts(host::UserInterface& ui, HWND window, INT id) {
  const auto entries = ui.Entries(window, id);
  std::string listed;
  for (const WString& text : entries ? entries->texts : std::vector<WString>{}) listed += " \"" + ToUtf8(text) + "\"";
  return listed;
}

WString SelectedEntry(host::UserInterface& ui, HWND window, INT id) {
  const auto entries = ui.Entries(window, id);
  if (!entries || entries->selected < 0) return {};
  return entries->texts.at(static_cast<std::size_t>(entries->selected));
}

// Whether the system makes a PostScript colour space array for this installed profile.
bool SystemMakesColourSpaces(const char16_t* profileName) {
  const HPROFILE profile = Colour().OpenProfile(profileName);
  if (profile == nullptr) return false;
  DWORD size = 0;
  BOOL binary = FALSE;
  const bool made = Colour().ColorSpaceArray(profile, kIntentPerceptual, kCsaAbc, nullptr, &size, &binary);
  Colour().CloseProfile(profile);
  return made;
}

// sRGB (a monitor profile) and a CMYK printer profile installed in the colour directory for
// the test, removed again. Wine enumerates only the directory's "*.icm" files (Windows
// takes ".icc" as well), so they are installed under that extension.
class ColourPage : public ::testing::Test {
 protected:
  void SetUp() override {
    WCHAR directory[260];
    DWORD size = sizeof directory;
    ASSERT_TRUE(Colour().ColorDirectory(directory, &size));
    const fs::path folder{std::u16string(directory)};
    fs::create_directories(folder);
    for (const auto& [from, name] : {std::pair{kSrgb, "zl-page-srgb.icm"}, std::pair{kSwop, "zl-page-swop.icm"}}) {
      installed_.push_back(folder / name);
      fs::copy_file(from, installed_.back(), fs::copy_options::overwrite_existing);
    }
  }
  void TearDown() override {
    std::error_code ignored;
    for (const fs::path& file : installed_) fs::remove(file, ignored);
  }

  std::vector<fs::path> installed_;
};

TEST_F(ColourPage, ASettingWhoseDataFileTheSystemCannotMakeIsRefusedAndTheLastGoodFileKept) {
  if (SystemMakesColourSpaces(u"zl-page-srgb.icm"))
    GTEST_SKIP() << "the system makes PostScript colour spaces: the generation does not fail here";
  PluginSheet sheet;
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(IDD_COLOR_PAGE);
  ASSERT_NE(page, nullptr);
  const auto ui = host::MakeUserInterface();
  ASSERT_TRUE(ui->Choose(page, IDC_COLOR_CONTROL, kIccMode));
  ASSERT_TRUE(ui->IsVisible(ui->Control(page, IDC_ICC_NEW)));

  // The earlier good data file of the first position, beside the driver's files.
  const fs::path driverFolder = sheet.DriverFile("ZLSAMPLE.INI").parent_path();
  ASSERT_TRUE(fs::is_directory(driverFolder));
  const fs::path dataFile = driverFolder / "ZL Sample Color Laser PS_crd00.dat";
  const std::string lastGood("%!PS last good\r\n\0\xff end\r\n", 24);
  WriteBytes(dataFile, lastGood);
  const std::string settings = "ZL Sample Color Laser PS.ini";
  const std::string countBefore = IniValue(settings, "ICCReadSetting", "ICCRead_Num");

  ShownMessageBoxes boxes;
  ui->AnswerNextDialog(IDD_ICC_SETTING, [&](HWND dialog) {
    // Each list holds its class only, as the system's enumeration gives it.
    EXPECT_EQ(EntryOf(*ui, dialog, IDC_INPUT_PROFILE, kSwopText), -1);
    EXPECT_EQ(EntryOf(*ui, dialog, IDC_OUTPUT_PROFILE, kSrgbText), -1);
    const INT input = EntryOf(*ui, dialog, IDC_INPUT_PROFILE, kSrgbText);
    const INT output = EntryOf(*ui, dialog, IDC_OUTPUT_PROFILE, kSwopText);
    ASSERT_GE(input, 0) << ListedTexts(*ui, dialog, IDC_INPUT_PROFILE);
    ASSERT_GE(output, 0) << ListedTexts(*ui, dialog, IDC_OUTPUT_PROFILE);
    EXPECT_TRUE(ui->Choose(dialog, IDC_INPUT_PROFILE, input));
    EXPECT_TRUE(ui->Choose(dialog, IDC_OUTPUT_PROFILE, output));
    EXPECT_TRUE(ui->Click(dialog, IDC_INTENT_RELATIVE));
    ui->AnswerNextMessageBox(kOkButton);
    ui->AnswerNextMessageBox(kOkButton);
    EXPECT_TRUE(ui->Click(dialog, kOkButton));
    // Refused: the dialog stays open with the user's choices.
    EXPECT_FALSE(ui->DialogEnded(dialog));
    EXPECT_EQ(SelectedEntry(*ui, dialog, IDC_INPUT_PROFILE), kSrgbText);
    EXPECT_EQ(SelectedEntry(*ui, dialog, IDC_OUTPUT_PROFILE), kSwopText);
    EXPECT_TRUE(ui->IsChecked(dialog, IDC_INTENT_RELATIVE));
    EXPECT_TRUE(ui->PressEscape(dialog));
    EXPECT_TRUE(ui->DialogEnded(dialog));
  });
  ASSERT_TRUE(ui->Click(page, IDC_ICC_NEW));
  EXPECT_TRUE(ui->AnswersUsed());
  EXPECT_TRUE(ui->AnswerErrors().empty());

  // The system's reason first, then the plug-in's own message; neither says it worked.
  const auto shown = boxes.Take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, u"Error");
  EXPECT_FALSE(shown[0].text.empty());
  EXPECT_NE(shown[0].text, u"0");
  EXPECT_NE(shown[0].text, Notices().ErrorText(ERROR_SUCCESS)) << ToUtf8(shown[0].text);
  EXPECT_EQ(shown[1].text, u"CRD 数据文件创建失败");

  // No setting was added, none written, and the last good file is as it was.
  const auto settingsList = ui->Entries(page, IDC_ICC_NAME);
  ASSERT_TRUE(settingsList.has_value());
  EXPECT_TRUE(settingsList->texts.empty());
  EXPECT_EQ(IniValue(settings, "ICCReadSetting", "ICCRead_Num"), countBefore);
  EXPECT_EQ(ReadBytes(dataFile), lastGood);
  std::error_code ignored;
  fs::remove(dataFile, ignored);
}

}  // namespace
}  // namespace zl::testing
