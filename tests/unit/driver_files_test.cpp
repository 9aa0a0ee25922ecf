// Finding the driver's files, reading model keys and building driver-folder paths.
#include <gtest/gtest.h>

#include "core/driver_files.h"
#include "interface/com.h"
#include "platform/platform.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::DriverFile;
using testing::TestStore;
using testing::U8;
using testing::W;

// The marker that makes an .ini file the driver's own is the key OEMConfigFile1 in [OEMFiles].
const std::string kConfig = "[OEMFiles]\nOEMConfigFile1=zlui.dll\n";
// Lookup takes two steps: [Capability] maps the driver's name to a section, and that section holds
// the model's keys.
const std::string kCapability =
    "[Capability]\nModel A=SectionA\n[SectionA]\nCompression=0x0501\nAskZelURL=https://example.com/a\n";

struct FindCase {
  const char* description;
  std::vector<DriverFile> files;
  // TRUE as soon as a file has a matching extension. An .ini without the marker still counts,
  // although no path is stored for it.
  BOOL found;
  const char* configIni;   // file name expected in the output buffer, "" for untouched
  const char* capability;  // file name expected as the capability file, "" for none
  friend void PrintTo(const FindCase& c, std::ostream* out) { *out << c.description; }
};

class FindDriverFilesTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindDriverFilesTest, FindsTheFilesByExtensionAndMarker) {
  const FindCase& c = GetParam();
  TestStore store;
  HANDLE printer = store.AddPrinter("P", "Model A", c.files);
  WCHAR configIni[kConfigIniUnits];
  // Fills the buffer with a visible character and ends it, so an untouched buffer reads as 260 of
  // them. That is how a case with an empty configIni proves that nothing was written.
  std::fill(std::begin(configIni), std::end(configIni), u'#');
  configIni[kConfigIniUnits - 1] = 0;

  EXPECT_EQ(FindDriverFiles(printer, configIni), c.found);
  const std::string expectedConfig = *c.configIni ? store.InstalledFile(c.configIni).string() : std::string(260, '#');
  EXPECT_EQ(U8(configIni), expectedConfig);
  // The capability path is not an output argument: it is shared state that the last search leaves
  // behind for the functions that read model keys.
  const std::string expectedCapability = *c.capability ? store.InstalledFile(c.capability).string() : "";
  EXPECT_EQ(U8(CapabilityFilePath()), expectedCapability);
}

// When two files qualify, the later one wins. The extension must match as a whole and ignores
// case, so data.capx and a file simply called ini are not taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindDriverFilesTest,
    ::testing::Values(
        FindCase{
            "upper-case INI and mixed-case Cap", {{"A.INI", kConfig}, {"A.Cap", kCapability}}, TRUE, "A.INI", "A.Cap"},
        FindCase{"INI without the marker key", {{"colour.ini", "[Color]\nx=1\n"}}, TRUE, "", ""},
        FindCase{"the later of two capability files",
                 {{"one.cap", kCapability}, {"two.CAP", kCapability}},
                 TRUE,
                 "",
                 "two.CAP"},
        FindCase{
            "the later of two marked INIs", {{"first.ini", kConfig}, {"second.ini", kConfig}}, TRUE, "second.ini", ""},
        FindCase{"no matching extension", {{"readme.txt", "x"}, {"data.capx", "x"}, {"ini", "x"}}, FALSE, "", ""},
        FindCase{"no dependent files", {}, FALSE, "", ""}),
    [](const auto& test) { return testing::CaseName(test.param.description); });

TEST(FindDriverFiles, LeavesOutNamesBeyondTheWorkBuffer) {
  TestStore store;
  // Enough long file names that the capability file, listed last, falls outside the
  // 3072-unit list the search reads.
  std::vector<DriverFile> files;
  // The names have 105 or 106 characters and add up to 4230 units even without terminators, well
  // past 3072. Their .dat extension matches nothing, so FALSE means that late.cap was not seen.
  for (int i = 0; i < 40; ++i) files.push_back({std::string(100, 'a') + std::to_string(i) + ".dat", "x"});
  files.push_back({"late.cap", kCapability});
  HANDLE printer = store.AddPrinter("P", "Model A", files);
  WCHAR configIni[kConfigIniUnits] = {};
  EXPECT_EQ(FindDriverFiles(printer, configIni), FALSE);
  EXPECT_EQ(CapabilityFilePath()[0], 0);
}

TEST(FindDriverFiles, EmptiesTheCapabilityPathOfAnEarlierSearch) {
  TestStore store;
  HANDLE withCap = store.AddPrinter("P1", "Model A", {{"A.cap", kCapability}});
  HANDLE without = store.AddPrinter("P2", "Model B", {{"B.ini", kConfig}});
  WCHAR configIni[kConfigIniUnits] = {};
  ASSERT_TRUE(FindDriverFiles(withCap, configIni));
  // Makes sure there is a path to clear; otherwise the last check would hold without any clearing.
  ASSERT_NE(CapabilityFilePath()[0], 0);
  // This search succeeds through its .ini file and still has to empty the capability path, or
  // Model B would be read from the file of Model A.
  EXPECT_TRUE(FindDriverFiles(without, configIni));
  EXPECT_EQ(CapabilityFilePath()[0], 0);
}

struct ModelKeyCase {
  const char* description;
  const char* driverName;
  const char* capability;
  const char* stringKey;
  const char* expectedString;
  const char* intKey;
  UINT expectedInt;
  friend void PrintTo(const ModelKeyCase& c, std::ostream* out) { *out << c.description; }
};

class ModelKeysTest : public ::testing::TestWithParam<ModelKeyCase> {};

TEST_P(ModelKeysTest, ReadsTheModelSection) {
  const ModelKeyCase& c = GetParam();
  TestStore store;
  HANDLE printer = store.AddPrinter("P", c.driverName, {{"A.cap", c.capability}});
  WCHAR configIni[kConfigIniUnits] = {};
  // Must come before the reads below: they are given no file name and rely on the capability path
  // this search stores.
  FindDriverFiles(printer, configIni);

  // Left uninitialised on purpose of the cases that expect an empty string: ReadModelString has to
  // write the terminator itself.
  WCHAR value[262];
  ReadModelString(printer, W(c.stringKey).c_str(), value, 262);
  EXPECT_EQ(U8(value), c.expectedString);
  EXPECT_EQ(ReadModelInt(printer, W(c.intKey).c_str()), c.expectedInt);
}

// The model's section name has 64 characters; cut to 63 it would name another section.
const std::string kLongSectionCapability = "[Capability]\nModel A=" + std::string(64, 'S') + "\n[" +
                                           std::string(64, 'S') + "]\nCompression=1\nAskZelURL=x\n[" +
                                           std::string(63, 'S') + "]\nCompression=2\nAskZelURL=y\n";

// In the last case both the 64-character section and its 63-character prefix exist, with
// Compression 1 and 2. The expected 0 shows that neither is read: an overlong name counts as no
// section at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelKeysTest,
    ::testing::Values(
        ModelKeyCase{"known model", "Model A", kCapability.c_str(), "AskZelURL", "https://example.com/a", "Compression",
                     0x0501},
        ModelKeyCase{"model names compare without case", "MODEL a", kCapability.c_str(), "AskZelURL",
                     "https://example.com/a", "Compression", 0x0501},
        ModelKeyCase{"model missing from the table", "Model Z", kCapability.c_str(), "AskZelURL", "", "Compression", 0},
        ModelKeyCase{"missing key", "Model A", kCapability.c_str(), "NetExtDLL", "", "DefaultResolution", 0},
        ModelKeyCase{"section name longer than 63 characters", "Model A", kLongSectionCapability.c_str(), "AskZelURL",
                     "", "Compression", 0}),
    [](const auto& test) { return testing::CaseName(test.param.description); });

TEST(ModelKeys, AreEmptyWithoutACapabilityFile) {
  TestStore store;
  HANDLE printer = store.AddPrinter("P", "Model A", {{"A.ini", kConfig}});
  WCHAR configIni[kConfigIniUnits] = {};
  FindDriverFiles(printer, configIni);
  // Preset text shows that a failed lookup empties the buffer and does not leave it as it was.
  WCHAR value[16] = u"unchanged";
  ReadModelString(printer, u"AskZelURL", value, 16);
  EXPECT_EQ(value[0], 0);
  EXPECT_EQ(ReadModelInt(printer, u"Compression"), 0u);
}

TEST(BuildFolderPath, FitsExactlyAndReportsWhatItHoldsWhenShort) {
  TestStore store;
  const std::string directory = (store.Root() / "store" / "drivers" / "W32X86").string();
  const std::string full = directory + "\\3\\help.hlp";
  // The size goes in as bytes including the terminator and comes back as bytes without it, so an
  // exact fit returns two less than it was given.
  const DWORD exact = static_cast<DWORD>((full.size() + 1) * sizeof(WCHAR));
  WCHAR buffer[300];

  DWORD size = exact;
  EXPECT_EQ(BuildFolderPath(buffer, &size, u"help.hlp"), TRUE);
  EXPECT_EQ(U8(buffer), full);
  EXPECT_EQ(size, full.size() * sizeof(WCHAR));

  // One unit too few. The file name is dropped, the folder stays in the buffer, and the size
  // describes the shorter text: the directory plus two units for the separator and the 3.
  size = exact - 2;
  EXPECT_EQ(BuildFolderPath(buffer, &size, u"help.hlp"), FALSE);
  EXPECT_EQ(U8(buffer), directory + "\\3");
  EXPECT_EQ(size, (directory.size() + 2) * sizeof(WCHAR));

  // An empty name still gives the folder with its separator.
  size = sizeof buffer;
  EXPECT_EQ(BuildFolderPath(buffer, &size, u""), TRUE);
  EXPECT_EQ(U8(buffer), directory + "\\3\\");
}

TEST(BuildFolderPath, LeavesTheSizeWhenTheDirectoryIsUnavailable) {
  TestStore store;
  WCHAR buffer[8] = {};
  DWORD size = sizeof buffer;  // too small for the store's directory
  EXPECT_EQ(BuildFolderPath(buffer, &size, u"x"), FALSE);
  // The size stays at the 16 bytes passed in. This differs from the short buffer above, where the
  // folder did fit and its length was reported.
  EXPECT_EQ(size, sizeof buffer);
}

}  // namespace
}  // namespace zl
