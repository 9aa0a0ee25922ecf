// Detecting the printer's installed options: the items the printer scan tags, the library's
// result file, what its report selects, and the names handed to the library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver_items_fixture.h"
#include "platform/platform.h"
#include "prnui/installable_items.h"
#include "prnui/net_ext_library.h"
#include "prnui/result_file.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::DriverItems;
using testing::ItemSpec;
using testing::W;

// The printer-properties items the sample PPD gives, already tagged, with the memory item's
// options named as the driver shows them.
struct TaggedItems {
  // The two items stand in for a printer's list, and memorySel is the selection the memory item
  // starts with, so a test can tell a computed choice from one left as it was.
  explicit TaggedItems(std::vector<std::u16string> memoryOptions, LONG memorySel = 0)
      : items({{.keyword = "ZLHDD"}, {.keyword = "InstalledMemory", .sel = memorySel, .options = memoryOptions}}) {
    // The tags are written by hand rather than by ScanInstallableItems, so these tests hold
    // whatever keywords the scan knows.
    items[0].UserItemID = 3;
    items[1].UserItemID = kMemoryItemTag;
    param = items.Parameters(nullptr, nullptr);
  }
  DriverItems items;
  OEMCUIPPARAM param{};
};

// The expected values are in tag order, so index 3 is the memory item's selection (tag 7) and
// index 5 belongs to tag 9.
struct ReportCase {
  const char* what;
  PrinterReport report;
  InstalledOptionValues expected;  // tags 3, 5, 6, 7, 8, 9, 10
};

class SelectionsFromReportTest : public ::testing::TestWithParam<ReportCase> {};

// Only the hard disk and memory items are present, yet all seven values are compared: the others
// follow from the report alone, and only the memory value needs an item, for its option names.
TEST_P(SelectionsFromReportTest, GivesEachTaggedItemItsValue) {
  TaggedItems tagged({u"64 MB", u"128 MB"});
  EXPECT_EQ(SelectionsFromReport(GetParam().report, tagged.param), GetParam().expected);
}

// In the first case 0x0A has bits 1 and 3 set and 0x20 clear, so tag 5 gets 1 and tag 6 gets 4.
// Setting 0x20 turns tag 5 to 0, and 0x50 is 0x40 plus 0x10, which gives tags 8 and 9 the value 1.
// The hard disk value works the other way round: 0 selects option 1, while 1 and 7 both select
// option 0.
INSTANTIATE_TEST_SUITE_P(
    Reports, SelectionsFromReportTest,
    ::testing::Values(
        ReportCase{
            "trays in bits 1 and 3, duplex bit clear", {.installed = 0x0A, .hardDisk = 1}, {0, 1, 4, 0, 0, 0, 0}},
        ReportCase{"duplex bit set, no tray", {.installed = 0x20, .hardDisk = 1}, {0, 0, 0, 0, 0, 0, 0}},
        ReportCase{"finisher and feeder", {.installed = 0x50, .hardDisk = 1}, {0, 1, 0, 0, 1, 1, 0}},
        ReportCase{"one tray only", {.installed = 0x01, .hardDisk = 1}, {0, 1, 1, 0, 0, 0, 0}},
        ReportCase{"no hard disk selects the second option", {.hardDisk = 0}, {1, 1, 0, 0, 0, 0, 0}},
        ReportCase{"memory matches the second option", {.memoryMegabytes = 128, .hardDisk = 7}, {0, 1, 0, 1, 0, 0, 0}},
        ReportCase{"a punch type", {.hardDisk = 1, .punchType = 3}, {0, 1, 0, 0, 0, 0, 1}},
        ReportCase{"bits above the finisher are ignored", {.installed = 0xFF80, .hardDisk = 1}, {0, 1, 0, 0, 0, 0, 0}}),
    [](const auto& test) { return testing::CaseName(test.param.what); });

// 96 lies between two options, and the item starts on option 2. The result 0 shows that neither
// the nearest size nor the current selection is used.
TEST(SelectionsFromReport, MemoryWithoutAMatchingOptionSelectsTheFirst) {
  TaggedItems tagged({u"64 MB", u"128 MB", u"256 MB"}, 2);
  EXPECT_EQ(SelectionsFromReport({.memoryMegabytes = 96}, tagged.param)[3], 0u);
}

TEST(SelectionsFromReport, MemoryOptionsWithoutAReadableNameNeverMatch) {
  // Before the last option: a name too short to carry a unit, and one whose number starts
  // only after the first 63 characters, which are all that is compared.
  DriverItems items(
      {{.keyword = "InstalledMemory", .sel = 1, .options = {u"MB", std::u16string(63, u'x') + u"128 MB", u"128 MB"}}});
  // The item starts on option 1, so the 2 expected below can come only from matching the third
  // name.
  items[0].UserItemID = kMemoryItemTag;
  OEMCUIPPARAM param = items.Parameters(nullptr, nullptr);
  EXPECT_EQ(SelectionsFromReport({.memoryMegabytes = 128}, param)[3], 2u);
  // An option named by a string identifier is skipped; without a match the first is chosen.
  items[0].pOptType->pOptParam[2].pData = MakeIntResource(128);
  // The identifier equals the megabytes sought, so taking it for a number would wrongly give 2. It
  // is also no address of text and must not be read as a string.
  EXPECT_EQ(SelectionsFromReport({.memoryMegabytes = 128}, param)[3], 0u);
}

TEST(ResultFilePath, NeedsATerminatorWithinTheBuffer) {
  // The terminator at index 6 ends the path, and the x behind it is not part of the result.
  char buffer[8] = {'/', 't', 'm', 'p', '/', 'r', 0, 'x'};
  EXPECT_EQ(ResultFilePath(buffer, sizeof buffer), WString(u"/tmp/r"));
  // Now none of the eight bytes is zero, so a search for the end has to stop at the given size.
  buffer[6] = 'y';
  EXPECT_FALSE(ResultFilePath(buffer, sizeof buffer));
  // A terminator at the very start leaves an empty path, which counts as no path.
  buffer[0] = 0;
  EXPECT_FALSE(ResultFilePath(buffer, sizeof buffer));
}

class ReadPrinterReportTest : public ::testing::Test {
 protected:
  // Every call writes the same result.ini, so a second call in a test replaces the first text, and
  // a report must be read before the next Write.
  WString Write(const std::string& text) {
    // An output stream does not create missing folders; without this the file would silently not
    // be written.
    std::filesystem::create_directories(store.Scratch());
    const auto path = store.Scratch() / "result.ini";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return W(path.string());
  }
  testing::TestStore store;
};

TEST_F(ReadPrinterReportTest, ReadsThePrinterSection) {
  const WString file = Write(
      "[Other]\nInstalled=1\n[Office Printer]\nInstalled=0x4A\nRandom Access Memory=256\n"
      "Hard Disk=1\nPunchType=2\n");
  // The first section also has an Installed entry, with 1, so getting 0x4A shows that the section
  // name is respected. Installed is given in hexadecimal and the other numbers in decimal.
  const auto report = ReadPrinterReport(file.c_str(), u"Office Printer");
  ASSERT_TRUE(report);
  EXPECT_EQ(report->installed, 0x4Au);
  EXPECT_EQ(report->memoryMegabytes, 256u);
  EXPECT_EQ(report->hardDisk, 1u);
  EXPECT_EQ(report->punchType, 2u);
}

TEST_F(ReadPrinterReportTest, AReportThatNeverCameIsNoReport) {
  EXPECT_FALSE(ReadPrinterReport(W((store.Scratch() / "missing.ini").string()).c_str(), u"Office Printer"));
  const WString otherPrinter = Write("[Other]\nInstalled=1\n");
  EXPECT_FALSE(ReadPrinterReport(otherPrinter.c_str(), u"Office Printer"));
  // The section exists and has a hard disk entry, but an empty Installed value is enough to make
  // it no report.
  const WString withoutFlags = Write("[Office Printer]\nHard Disk=1\nInstalled=\n");
  EXPECT_FALSE(ReadPrinterReport(withoutFlags.c_str(), u"Office Printer"));
}

TEST(NetExtPrinterName, PassesOnlyTheWholeNameInTheAnsiCodePage) {
  EXPECT_EQ(NetExtPrinterName(u"Office Printer"), std::string("Office Printer"));
  // Two UTF-16 units become four bytes here, so the length of the result can differ from that of
  // the name.
  EXPECT_EQ(NetExtPrinterName(u"\u529E\u516C"), std::string("\xB0\xEC\xB9\xAB"));  // 办公 in GBK
  EXPECT_FALSE(NetExtPrinterName(u"Printer \u0E01"));                              // a Thai letter the code page lacks
  // 220 single-byte characters still pass and 221 do not; a longer name is refused rather than
  // cut, since a cut name would be a different name.
  EXPECT_TRUE(NetExtPrinterName(WString(220, u'P').c_str()));
  EXPECT_FALSE(NetExtPrinterName(WString(221, u'P').c_str()));
  EXPECT_FALSE(NetExtPrinterName(nullptr));
}

TEST(ScanInstallableItems, TagsKnownKeywordsAndPointsTheirHelpAtThePlugin) {
  // Keywords are matched with their case, so zlhdd stays untagged beside ZLHDD. The first item has
  // no keyword and is there to be collapsed, the sixth has no user data to look in, and ZLPunch
  // gets no tag.
  DriverItems items({{.nameId = 64798},
                     {.keyword = "ZLHDD"},
                     {.keyword = "zlhdd"},
                     {.keyword = "InstalledMemory"},
                     {.keyword = "ZLOptionMPF"},
                     {.userData = false},
                     {.keyword = "ZLPunch"}});
  const HANDLE heap = Heap().Create();
  OEMCUIPPARAM param = items.Parameters(nullptr, heap);
  PrinterContext context{};
  context.commonParameters = &param;
  ScanInstallableItems(context);

  // This has to hold before the loop: with a null extension, tagged and untagged items would be
  // expected to look alike.
  ASSERT_NE(context.helpExtension, nullptr);
  EXPECT_TRUE(items[0].Flags & OPTIF_COLLAPSE);
  const BYTE tags[] = {0, 3, 0, 7, 9, 0, 0};
  const DWORD topics[] = {0, 2205, 0, 2207, 2209, 0, 0};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(items[i].UserItemID, tags[i]) << i;
    EXPECT_EQ(items[i].HelpIndex, topics[i]) << i;
    EXPECT_EQ(items[i].pOIExt, tags[i] != 0 ? context.helpExtension : nullptr) << i;
  }
  Heap().Destroy(heap);
}

}  // namespace
}  // namespace zl
