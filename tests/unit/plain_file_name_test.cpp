// Names read from the driver's files: only plain file names inside the driver folder.
#include <gtest/gtest.h>

#include "core/driver_files.h"
#include "core/plain_file_name.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::TestStore;
using testing::U8;
using testing::W;

// Just the exact device names are reserved, so COM10 and console pass although they begin like
// COM1 and CON.
TEST(IsPlainFileName, AcceptsOnlyANameInTheFolderItself) {
  for (const char16_t* name : {u"zlnetext.dll", u"ZLCCM.INI", u"a b.hlp", u"CONFIG.SYS", u"COM10.dll", u"console.dll"})
    EXPECT_TRUE(IsPlainFileName(name)) << U8(name);
  // A device name counts with any extension and with blanks before the dot, as in "nul .txt", and
  // a superscript one counts as a port digit. Trailing dots and blanks are refused because Windows
  // strips them, so the file opened would have another name than the one checked.
  const char16_t* refused[] = {
      u"",
      u".",
      u"..",
      u"..\\evil.dll",
      u"..\\..\\..\\SOMEWHERE\\evil.dll",
      u"sub/lib.dll",
      u"sub\\lib.dll",
      u"C:lib.dll",
      u"C:\\lib.dll",
      u"\\\\server\\share\\lib.dll",
      u"\\\\?\\C:\\lib.dll",
      u"lib..dll",
      u"lib.dll:stream",
      u"lib.dll::$DATA",
      u"CON",
      u"nul",
      u"NUL.hlp",
      u"nul .txt",
      u"COM1",
      u"com9.dll",
      u"LPT1.dll",
      u"LPT\u00B9",
      u"AUX.ini",
      u"PRN",
      u"CONIN$",
      u"lib.dll.",
      u"lib.dll ",
      u"li*b.dll",
      u"lib?.dll",
      u"a\u0001b.dll",
      u"a<b.dll",
      u"a|b.dll",
  };
  for (const char16_t* name : refused) EXPECT_FALSE(IsPlainFileName(name)) << U8(name);
}

// The last extension decides, in either case, and something must stand before it. The name must
// also be a plain file name, which rules out NUL.hlp.
TEST(IsHelpFileName, WantsAHelpFilesExtension) {
  EXPECT_TRUE(IsHelpFileName(u"ZLUI.HLP"));
  EXPECT_TRUE(IsHelpFileName(u"zlui.hlp"));
  for (const char16_t* name : {u"", u".hlp", u"evil.exe", u"zlui.hlp.exe", u"..\\..\\SOMEWHERE\\evil.hlp", u"NUL.hlp"})
    EXPECT_FALSE(IsHelpFileName(name)) << U8(name);
}

TEST(PathInFolder, StaysInsideTheFolderOnceMadeWhole) {
  EXPECT_EQ(PathInFolder(u"C:\\drivers\\3\\", u"zlsupport.dll"), WString(u"C:\\drivers\\3\\zlsupport.dll"));
  // A missing separator is added; one already there, of either kind, is not doubled.
  EXPECT_EQ(PathInFolder(u"C:\\drivers\\3", u"zlsupport.dll"), WString(u"C:\\drivers\\3\\zlsupport.dll"));
  EXPECT_EQ(PathInFolder(u"/store/drivers/3/", u"zlsupport.dll"), WString(u"/store/drivers/3/zlsupport.dll"));
  EXPECT_FALSE(PathInFolder(u"C:\\drivers\\3\\", u"..\\evil.dll"));
  EXPECT_FALSE(PathInFolder(u"C:\\drivers\\3\\", u"CON"));
  EXPECT_FALSE(PathInFolder(u"", u"zlsupport.dll"));
  // A folder that itself climbs is resolved before the name is placed in it.
  EXPECT_EQ(PathInFolder(u"C:\\drivers\\x\\..\\3\\", u"a.dll"), WString(u"C:\\drivers\\x\\..\\3\\a.dll"));
  // This folder climbs above its own start, so there is no whole folder for the name to stay in.
  EXPECT_FALSE(PathInFolder(u"..\\", u"a.dll"));
}

TEST(HelpFilePath, ANameThatIsNotAHelpFileInTheDriverFolderReadsAsMissing) {
  const struct {
    const char* help;
    const char* expectedName;
  } cases[] = {
      {"ZLUI.HLP", "ZLUI.HLP"},
      {"..\\..\\..\\..\\..\\..\\SOMEWHERE\\evil.hlp", ""},
      {"C:\\SOMEWHERE\\evil.hlp", ""},
      {"\\\\server\\share\\evil.hlp", ""},
      {"evil.exe", ""},
      {"ZLUI.HLP:evil", ""},
      {"NUL.hlp", ""},
  };
  for (const auto& c : cases) {
    TestStore store;
    const std::string directory = (store.Root() / "store" / "drivers" / "W32X86").string();
    HANDLE printer = store.AddPrinter(
        "P", "Model A",
        {{"A.INI", std::string("[OEMFiles]\nOEMConfigFile1=x\n[DependentFiles]\nHELP=") + c.help + "\n"}});
    WCHAR configIni[kConfigIniUnits] = {};
    // Must come first: it fills configIni, from which BuildHelpFilePath then works.
    ASSERT_TRUE(FindDriverFiles(printer, configIni));
    BuildHelpFilePath(configIni);
    // A refused name leaves the driver folder with its trailing separator and no file name.
    EXPECT_EQ(U8(HelpFilePath()), directory + "\\3\\" + c.expectedName) << c.help;
  }
}

TEST(DriverFolderFile, RefusesNamesThatLeaveTheFolderOrDoNotFit) {
  TestStore store;
  const std::string directory = (store.Root() / "store" / "drivers" / "W32X86").string();
  EXPECT_EQ(U8(DriverFolderFile(u"ZLCCM.INI", 260).c_str()), directory + "\\3\\ZLCCM.INI");
  EXPECT_TRUE(DriverFolderFile(u"..\\3\\ZLCCM.INI", 260).empty());
  EXPECT_TRUE(DriverFolderFile(u"", 260).empty());
  // The text after the directory needs 12 more units, so a limit of 4 more cannot hold it. The
  // result is empty rather than a cut path that could name another file.
  EXPECT_TRUE(DriverFolderFile(u"ZLCCM.INI", directory.size() + 4).empty());
}

}  // namespace
}  // namespace zl
