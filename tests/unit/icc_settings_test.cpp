// The ICC settings of a driver: loading from and saving to "<driver>.ini" in the Windows
// directory, comments with line breaks, and deleting a setting with its data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "colour/icc_settings.h"
#include "core/wide_text.h"
#include "platform/platform.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::U8;
using testing::W;

// Each test gets its own store with one printer on driver "Model A", plus a heap for the settings.
// No test frees a setting singly: those made by NewSetting stay valid until TearDown destroys the
// heap, so a list can still be used after later loads and saves.
class IccSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { Heap().Destroy(heap_); }

  std::filesystem::path IniPath() const { return store_.Root() / "store" / "windows" / "Model A.ini"; }
  // Binary mode keeps the line endings exactly as the test spells them. An existing file is
  // replaced as a whole, so nothing of an earlier case remains.
  void WriteIni(const std::string& text) {
    std::filesystem::create_directories(IniPath().parent_path());
    std::ofstream(IniPath(), std::ios::binary) << text;
  }
  // A file that cannot be opened gives an empty string, and carriage returns are kept.
  std::string ReadFile(const std::filesystem::path& path) const {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }
  // The memory comes straight from the heap without a constructor, so the fields are filled one by
  // one here. Text longer than its field is cut by CopyTruncated. The heap owns the result.
  IccSetting* NewSetting(const std::string& name, const std::string& comment = "", DWORD intent = 0) {
    auto* setting = static_cast<IccSetting*>(Heap().Allocate(heap_, sizeof(IccSetting)));
    CopyTruncated(setting->name, kIccNameUnits, W(name));
    CopyTruncated(setting->inputProfile, kIccProfileUnits, u"sRGB.icc");
    CopyTruncated(setting->outputProfile, kIccProfileUnits, u"/profiles/printer.icc");
    CopyTruncated(setting->comment, kIccCommentUnits, W(comment));
    setting->intent = intent;
    return setting;
  }
  // Clearing context_ first keeps pointers of an earlier load from passing as results of this one.
  // The loaded settings stay in context_, where tests look at further fields after the call.
  std::vector<std::string> LoadedNames() {
    context_ = {};
    EXPECT_TRUE(LoadIccSettings(printer_, heap_, context_.iccSettings, &context_.iccSettingCount));
    std::vector<std::string> names;
    for (WORD i = 0; i < context_.iccSettingCount; ++i) names.push_back(U8(context_.iccSettings[i]->name));
    return names;
  }

  // Members are initialised in the order of declaration, and printer_ is made by store_, so store_
  // must stay above it.
  testing::TestStore store_;
  HANDLE printer_ = store_.AddPrinter("P", "Model A", {{"model.ppd", "*PPD-Adobe: \"4.3\"\n"}});
  HANDLE heap_ = Heap().Create();
  DocumentContext context_{};
};

// An INI whose count says count and that holds n settings named S0, S1, …
std::string Stored(const std::string& count, int n) {
  // The count is text and independent of n, so that a file can claim more sections than it has or
  // hold a count that is no number.
  std::string text = "[ICCReadSetting]\r\nICCRead_Num=" + count + "\r\n";
  for (int i = 0; i < n; ++i)
    text += "[ICCRead_Info " + std::to_string(i) + "]\r\nDataName=S" + std::to_string(i) +
            "\r\nIntent=" + std::to_string(i % 4) + "\r\n";
  return text;
}

// The case with a count of 300 stores 20 sections, more than the 16 expected, so it is the list's
// size that ends the load and not a lack of sections.
TEST_F(IccSettingsTest, LoadsAtMostTheSettingsTheListHolds) {
  const struct {
    const char* description;
    std::string ini;
    std::size_t loaded;
  } cases[] = {
      {"no file", "", 0},
      {"two of two", Stored("2", 2), 2},
      {"a count above the list's size", Stored("300", 20), 16},
      {"a negative count", Stored("-1", 3), 0},
      {"a damaged count", Stored("x7", 3), 0},
      {"a count past the sections: they read empty", Stored("3", 1), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    std::filesystem::remove(IniPath());
    // An empty text means no file at all. LoadedNames still expects the load to succeed then, with
    // zero settings.
    if (!c.ini.empty()) WriteIni(c.ini);
    EXPECT_EQ(LoadedNames().size(), c.loaded);
  }
  // These lines read what the last case left in context_, so the case with count 3 and one section
  // must stay last. Its entries 1 and 2 exist but have empty names.
  EXPECT_EQ(U8(context_.iccSettings[0]->name), "S0");
  EXPECT_EQ(U8(context_.iccSettings[2]->name), "");
}

TEST_F(IccSettingsTest, KeepsFieldsWithinTheirCapacities) {
  // Every text is longer than its field: 40, 300 and 400 characters come back as 31, 259 and 255,
  // cut without the setting being refused. The lines end in a bare line feed here, which the
  // reader must accept too.
  WriteIni("[ICCReadSetting]\nICCRead_Num=1\n[ICCRead_Info 0]\nDataName=" + std::string(40, 'n') +
           "\nRdInputFile=" + std::string(300, 'i') + "\nComment=" + std::string(400, 'c') + "\nIntent=9\n");
  ASSERT_EQ(LoadedNames().size(), 1u);
  const IccSetting& setting = *context_.iccSettings[0];
  EXPECT_EQ(U8(setting.name), std::string(31, 'n'));
  EXPECT_EQ(U8(setting.inputProfile), std::string(259, 'i'));
  EXPECT_EQ(U8(setting.comment), std::string(255, 'c'));
  EXPECT_EQ(setting.intent, 9u) << "an intent outside 0..3 is kept as read";
}

TEST_F(IccSettingsTest, SavesAndLoadsEveryFieldOfEverySetting) {
  // The second setting carries the harder values: a name outside ASCII and a comment with a line
  // break.
  IccSetting* list[] = {NewSetting("First", "", 2), NewSetting("第二", "two\r\nlines", 3)};
  ASSERT_TRUE(SaveIccSettings(printer_, list, 2));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"First", "第二"}));
  const IccSetting& second = *context_.iccSettings[1];
  EXPECT_EQ(U8(second.inputProfile), "sRGB.icc");
  EXPECT_EQ(U8(second.outputProfile), "/profiles/printer.icc");
  EXPECT_EQ(second.intent, 3u);
  EXPECT_EQ(U8(second.comment), "two\r\nlines");
}

// Written raw, the first comment would open a second [ICCReadSetting] section with a count of 16.
// The break therefore has to be stored in another form and restored on loading, while backslashes
// that merely look like escapes must come back untouched.
TEST_F(IccSettingsTest, ACommentsLineBreaksCannotStartALineOrSectionOfTheFile) {
  const struct {
    const char* description;
    std::string comment;
  } cases[] = {
      {"a section in the comment", "note\r\n[ICCReadSetting]\r\nICCRead_Num=16"},
      {"bare line feeds and returns", "a\nb\rc"},
      {"backslashes next to escapes", "C:\\new\\r\\\\n"},
      {"a trailing line break", "end\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    IccSetting* list[] = {NewSetting("S", c.comment)};
    ASSERT_TRUE(SaveIccSettings(printer_, list, 1));
    ASSERT_EQ(LoadedNames().size(), 1u) << ReadFile(IniPath());
    EXPECT_EQ(U8(context_.iccSettings[0]->comment), c.comment);
    // getline splits at the line feed only, so each expected header keeps its carriage return.
    // Comparing whole vectors also fixes the order: the setting's section comes before the one
    // with the count.
    std::istringstream ini(ReadFile(IniPath()));
    std::vector<std::string> sections;
    for (std::string line; std::getline(ini, line);)
      if (line.starts_with("[")) sections.push_back(line);
    EXPECT_EQ(sections, (std::vector<std::string>{"[ICCRead_Info 0]\r", "[ICCReadSetting]\r"}));
  }
}

// Without the mark, decoding would turn the \n and \r in C:\new\ready into line breaks and damage
// the path. With CommentEscaped=1, \r\n becomes a real break and a doubled backslash a single one.
TEST_F(IccSettingsTest, OnlyACommentMarkedAsEscapedHasItsEscapesDecoded) {
  const struct {
    const char* description;
    std::string stored;
    std::string comment;
  } cases[] = {
      {"a plain path", "Comment=C:\\new\\ready\r\n", "C:\\new\\ready"},
      {"a plain text with a doubled backslash", "Comment=a\\\\b\r\n", "a\\\\b"},
      {"an escaped comment", "Comment=two\\r\\nlines \\\\ end\r\nCommentEscaped=1\r\n", "two\r\nlines \\ end"},
      {"a mark other than 1", "Comment=C:\\new\r\nCommentEscaped=yes\r\n", "C:\\new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    WriteIni("[ICCReadSetting]\r\nICCRead_Num=1\r\n[ICCRead_Info 0]\r\nDataName=S\r\n" + c.stored);
    ASSERT_EQ(LoadedNames().size(), 1u);
    EXPECT_EQ(U8(context_.iccSettings[0]->comment), c.comment);
  }

  // Saved again, a comment without line breaks is written as it stands and unmarked.
  IccSetting* list[] = {NewSetting("S", "C:\\new\\ready")};
  // The file still holds CommentEscaped=yes from the last case, so the check below also shows that
  // saving leaves no old mark behind.
  ASSERT_TRUE(SaveIccSettings(printer_, list, 1));
  const std::string ini = ReadFile(IniPath());
  EXPECT_NE(ini.find("Comment=C:\\new\\ready\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("CommentEscaped"), std::string::npos) << ini;
}

TEST_F(IccSettingsTest, WritesNothingWhenTheListIsWhatTheFileHolds) {
  IccSetting* list[] = {NewSetting("A", "x\ny"), NewSetting("B")};
  ASSERT_TRUE(SaveIccSettings(printer_, list, 2));
  const auto written = std::filesystem::last_write_time(IniPath());
  const WString path = W(IniPath().string());
  // The read-only attribute exposes a needless write: the second save could not succeed if it had
  // to write. The time stamp alone could miss a rewrite that follows at once.
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(SaveIccSettings(printer_, list, 2)) << "an unchanged list needs no write";
  EXPECT_EQ(std::filesystem::last_write_time(IniPath()), written);
  // Changing one intent from 0 to 1 makes the list differ from the file, so this save must write
  // and reports the failure.
  list[1]->intent = 1;
  EXPECT_FALSE(SaveIccSettings(printer_, list, 2)) << "a change that cannot be written is told";
}

TEST_F(IccSettingsTest, AShorterListLeavesNoHigherSettingReadable) {
  IccSetting* list[] = {NewSetting("A"), NewSetting("B"), NewSetting("C")};
  ASSERT_TRUE(SaveIccSettings(printer_, list, 3));
  // The second save has to lower the stored count from 3 to 1, or B and C would be loaded again.
  ASSERT_TRUE(SaveIccSettings(printer_, list, 1));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A"}));
}

// The driver name becomes part of a path, so separators, a drive colon, an empty name and two dots
// in a row are refused, the last even inside a name such as "x..y". A refusal is an empty
// optional.
TEST_F(IccSettingsTest, RefusesADriverNameThatCouldLeaveTheFolder) {
  const struct {
    const char* driver;
    const char* file;  // nullptr: refused
  } cases[] = {{"Model A", "Model A.ini"}, {"", nullptr},    {"..", nullptr},  {"a/b", nullptr},
               {"a\\b", nullptr},          {"C:x", nullptr}, {"x..y", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    const auto name = IccSettingsFileName(W(c.driver));
    EXPECT_EQ(name ? U8(*name) : "<refused>", c.file ? c.file : "<refused>");
  }
}

// Deleting moves the data files behind the deleted setting with their settings.
TEST_F(IccSettingsTest, DeletingKeepsEverySettingWithItsOwnDataFile) {
  // In the last case B has no data file. Deleting A must then leave position 0 without a file, or
  // B would take over A's data, while C's file moves from position 2 to 1.
  const struct {
    const char* description;
    WORD deleted;
    std::vector<int> filesPresent;        // positions with a data file before
    std::vector<std::string> filesAfter;  // contents at positions 0.., "" = no file
  } cases[] = {
      {"the first of three", 0, {0, 1, 2}, {"B", "C", ""}},
      {"the middle one", 1, {0, 1, 2}, {"A", "C", ""}},
      {"the last one", 2, {0, 1, 2}, {"A", "B", ""}},
      {"before a setting without a file", 0, {0, 2}, {"", "C", ""}},
  };
  const char* names[] = {"A", "B", "C"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    context_ = {};
    for (int i = 0; i < 3; ++i) {
      context_.iccSettings[i] = NewSetting(names[i]);
      // Files left by the previous case are removed, so that only the positions in filesPresent
      // have one. Each file contains its setting's name, which shows later whose data ended up
      // where.
      std::filesystem::remove(store_.InstalledFile("Model A_crd0" + std::to_string(i) + ".dat"));
    }
    for (int i : c.filesPresent)
      std::ofstream(store_.InstalledFile("Model A_crd0" + std::to_string(i) + ".dat")) << names[i];
    context_.iccSettingCount = 3;
    context_.selectedIccSetting = 2;

    DeleteIccSetting(printer_, context_, c.deleted);

    // This must be an assertion that stops the test, because the loop at the end dereferences the
    // first two entries.
    ASSERT_EQ(context_.iccSettingCount, 2);
    // The selection goes back to the first setting in every case, even where the selected C
    // survives and merely moves to position 1.
    EXPECT_EQ(context_.selectedIccSetting, 0);
    EXPECT_EQ(context_.iccSettings[2], nullptr);
    for (std::size_t i = 0; i < c.filesAfter.size(); ++i) {
      const auto file = store_.InstalledFile("Model A_crd0" + std::to_string(i) + ".dat");
      EXPECT_EQ(std::filesystem::exists(file) ? ReadFile(file) : "", c.filesAfter[i]) << "position " << i;
    }
    // k walks the original names and i the shortened list. With position 1 deleted, k = 0 matches
    // entry 0 and k = 2 matches entry 1.
    for (WORD i = 0, k = 0; k < 3; ++k) {
      if (k == c.deleted) continue;
      EXPECT_EQ(U8(context_.iccSettings[i++]->name), names[k]);
    }
  }
}

// With two settings, index 2 is the first one out of range, and 0xFFFF is the largest a WORD can
// hold. The list's pointers are all null here, so the choice has to rest on the count alone.
TEST_F(IccSettingsTest, AChosenSettingPastTheListReadsAsTheFirst) {
  context_.iccSettingCount = 2;
  const std::pair<WORD, WORD> cases[] = {{0, 0}, {1, 1}, {2, 0}, {15, 0}, {0xFFFF, 0}};
  for (const auto& [stored, chosen] : cases) {
    context_.selectedIccSetting = stored;
    EXPECT_EQ(ChosenIccSetting(context_), chosen) << stored;
  }
}

}  // namespace
}  // namespace zl
