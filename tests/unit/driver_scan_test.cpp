// The scan of the driver's items into the feature tables.
#include <gtest/gtest.h>

#include "core/driver_files.h"
#include "docui/driver_scan.h"
#include "driver_items_fixture.h"
#include "platform/platform.h"
#include "plugin/property_sheets.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::DriverItems;
using testing::ItemSpec;
using testing::TestStore;

// Ends in the middle of a line: the paper list is appended directly after the equals sign, so
// HidePaperName must stay the last entry.
const std::string kConfig = "[OEMFiles]\nOEMConfigFile1=x\n[Plg_Feature]\nHidePaperName=";

// A printer whose model has the given "Compression" and whose ConfigIni hides papers.
HANDLE AddPrinter(TestStore& store, const std::string& compression, const std::string& hidePapers) {
  // "Model A=A" leads from the printer's model to section [A], where the compression value stands.
  // Both values are pasted in as text, so an empty string gives a key with nothing after it.
  return store.AddPrinter("P", "Model A",
                          {{"A.CAP", "[Capability]\nModel A=A\n[A]\nCompression=" + compression + "\n"},
                           {"A.INI", kConfig + hidePapers + "\n"}});
}

// Runs the driver's two document CommonUIProp calls over the items and answers the context.
DocumentContext& Scan(HANDLE printer, DriverItems& items, OEMCUIPPARAM& param, HANDLE heap) {
  // The two calls follow the CommonUIProp protocol: with pOEMOptItems null the plug-in reports how
  // many items it wants to add, and the second call hands it an array of that size. The plug-in
  // adds none here, so a single dummy item provides a non-null pointer. param belongs to the
  // caller, so it outlives this function along with the context that is returned.
  param = items.Parameters(printer, heap);
  EXPECT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &param), S_OK);
  EXPECT_EQ(param.cOEMOptItems, 0u);
  OPTITEM none{};
  param.pOEMOptItems = &none;
  param.cOEMOptItems = 0;
  EXPECT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &param), S_OK);
  return *CurrentDocumentContext();
}

// Gives each test its own heap and printer store, so that nothing from one scan reaches the next.
// Derived tests pass heap_ and param_ to Scan.
class ScanTest : public ::testing::Test {
 protected:
  void SetUp() override { heap_ = Heap().Create(); }
  void TearDown() override { Heap().Destroy(heap_); }
  TestStore store_;
  HANDLE heap_ = nullptr;
  OEMCUIPPARAM param_{};
};

// Expected outcome for one item. help and tag are the HelpIndex and UserItemID the scan should
// leave, with 0 for none. selectionCopied tells whether the feature table takes over the item's
// Sel.
struct ItemCase {
  const char* description;
  ItemSpec item;
  Feature feature;  // Feature::Count: no entry
  bool hidden;
  bool selectionCopied;
  DWORD help;
  BYTE tag;
  // GoogleTest finds this function by argument-dependent lookup and prints the description in
  // place of the raw bytes of the struct.
  friend void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.description; }
};

class ScanItemTest : public ScanTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ScanItemTest, RecordsHidesAndRedirects) {
  const ItemCase& c = GetParam();
  // The item under test stands at index 3 behind three unrelated items.
  DriverItems items({{DMPUB_DEFSOURCE}, {DMPUB_TTOPTION}, {DMPUB_NONE, "Other"}, c.item});
  DocumentContext& context = Scan(AddPrinter(store_, "0", ""), items, param_, heap_);

  for (std::size_t f = 0; f < static_cast<std::size_t>(Feature::Count); ++f) {
    const auto feature = static_cast<Feature>(f);
    if (feature == c.feature) {
      EXPECT_EQ(context.features.IndexOf(feature), 3u) << FeatureName(feature);
      EXPECT_EQ(context.features.SelectionOf(feature), c.selectionCopied ? 7u : 0u);
    } else {
      EXPECT_FALSE(context.features.Present(feature)) << FeatureName(feature);
    }
  }
  EXPECT_EQ((items[3].Flags & OPTIF_HIDE) != 0, c.hidden);
  EXPECT_EQ(items[3].HelpIndex, c.help);
  EXPECT_EQ((items[3].Flags & OPTIF_HAS_POIEXT) != 0, c.help != 0);
  if (c.help != 0) {
    ASSERT_NE(items[3].pOIExt, nullptr);
    EXPECT_EQ(items[3].pOIExt->cbSize, sizeof(OIEXT));
    EXPECT_EQ(WString(items[3].pOIExt->pHelpFile), WString(HelpFilePath()));
  }
  EXPECT_EQ(items[3].UserItemID, c.tag);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i].Flags, 0u) << "unrelated item " << i;
}

constexpr auto None = Feature::Count;

INSTANTIATE_TEST_SUITE_P(
    Items, ScanItemTest,
    ::testing::Values(
        ItemCase{"colour", {DMPUB_COLOR, nullptr, 0, false, 0, 7}, Feature::Colour, false, false, 0, 0},
        ItemCase{"orientation", {DMPUB_ORIENTATION, nullptr, 0, false, 0, 7}, Feature::Orientation, false, false, 0, 0},
        ItemCase{"duplex", {DMPUB_DUPLEX, nullptr, 0, false, 0, 7}, Feature::Duplex, false, false, 0, 0},
        ItemCase{"pages per sheet", {DMPUB_NUP, nullptr, 0, false, 0, 7}, Feature::PagesPerSheet, false, false, 0, 0},
        ItemCase{"scaling", {DMPUB_SCALE, nullptr, 0, false, 0, 7}, Feature::Scale, true, true, 0, 0},
        ItemCase{"copies", {DMPUB_COPIES_COLLATE, nullptr, 0, false, 0, 7}, Feature::Copies, true, true, 0, 0},
        ItemCase{
            "print quality", {DMPUB_PRINTQUALITY, nullptr, 0, false, 0, 7}, Feature::PrintQuality, true, true, 0, 0},
        ItemCase{"PostScript output item",
                 {DMPUB_NONE, nullptr, 25, true, 0, 7},
                 Feature::PostScriptOutput,
                 false,
                 false,
                 0,
                 3},
        ItemCase{"driver string 423", {DMPUB_NONE, nullptr, 0, true, 423, 7}, Feature::String423Item, true, true, 0, 0},
        ItemCase{"output mode", {DMPUB_NONE, "ZLOutputMode", 0, true, 0, 7}, Feature::ZLOutputMode, true, true, 802, 0},
        ItemCase{"collate", {DMPUB_NONE, "ZLCollate", 0, true, 0, 7}, Feature::ZLCollate, true, true, 807, 0},
        ItemCase{"output bin as an output-bin item",
                 {DMPUB_OUTPUTBIN, "OutputBin", 0, true, 0, 7},
                 Feature::OutputBin,
                 true,
                 true,
                 808,
                 0},
        ItemCase{"staple", {DMPUB_NONE, "ZLStaple", 0, true, 0, 7}, Feature::ZLStaple, true, true, 809, 200},
        ItemCase{"hard-disk spooling",
                 {DMPUB_QUALITY, "ZLHDDSpool", 0, true, 0, 7},
                 Feature::ZLHDDSpool,
                 true,
                 true,
                 1204,
                 0},
        ItemCase{
            "drum cleaning", {DMPUB_NONE, "ZLDrumClean", 0, true, 0, 7}, Feature::ZLDrumClean, true, true, 1203, 0},
        ItemCase{"media type: help only", {DMPUB_NONE, "ZLMediaType", 0, true, 0, 7}, None, false, false, 404, 0},
        ItemCase{"manual feed: help only", {DMPUB_NONE, "ZLManualFeed", 0, true, 0, 7}, None, false, false, 603, 0},
        ItemCase{"tray switch: help only", {DMPUB_NONE, "TraySwitch", 0, true, 0, 7}, None, false, false, 601, 0},
        ItemCase{
            "page size check: help only", {DMPUB_NONE, "ZLPageSizeCheck", 0, true, 0, 7}, None, false, false, 602, 0},
        ItemCase{"envelope rotation: help only", {30, "ZLEnvRotate", 0, true, 0, 7}, None, false, false, 2201, 0},
        ItemCase{"job type", {DMPUB_NONE, "ZLJobType", 0, true, 0, 7}, Feature::ZLJobType, true, true, 0, 0},
        ItemCase{"overlay", {DMPUB_NONE, "ZLOverlay", 0, true, 0, 7}, Feature::ZLOverlay, true, true, 0, 0},
        ItemCase{"hair line", {DMPUB_NONE, "ZLHairLine", 0, true, 0, 7}, Feature::ZLHairLine, true, true, 0, 0},
        ItemCase{"keywords compare with case", {DMPUB_NONE, "zljobtype", 0, true, 0, 7}, None, false, false, 0, 0},
        ItemCase{"no user data", {DMPUB_NONE, nullptr, 25, false, 423, 7}, None, false, false, 0, 0},
        ItemCase{"a keyword on a standard item is not read",
                 {DMPUB_TTOPTION, "ZLJobType", 0, true, 0, 7},
                 None,
                 false,
                 false,
                 0,
                 0}),
    [](const auto& test) { return testing::CaseName(test.param.description); });

// Nine items go in and seven features come out: Resolution and InputSlot are generic items whose
// keywords the scan does not enter in the table.
TEST_F(ScanTest, APpdWithoutKeywordsLeavesOnlyTheStandardItems) {
  DriverItems items({{DMPUB_COLOR},
                     {DMPUB_ORIENTATION},
                     {DMPUB_DUPLEX},
                     {DMPUB_NUP},
                     {DMPUB_SCALE},
                     {DMPUB_COPIES_COLLATE},
                     {DMPUB_PRINTQUALITY},
                     {DMPUB_NONE, "Resolution"},
                     {DMPUB_NONE, "InputSlot"}});
  DocumentContext& context = Scan(AddPrinter(store_, "0", ""), items, param_, heap_);
  std::size_t present = 0;
  for (std::size_t f = 0; f < static_cast<std::size_t>(Feature::Count); ++f)
    present += context.features.Present(static_cast<Feature>(f)) ? 1 : 0;
  EXPECT_EQ(present, 7u);
  // The table has more slots than there are named features. Those past Feature::Count must read as
  // absent and not as 0, which would be a valid item index.
  for (std::size_t f = static_cast<std::size_t>(Feature::Count); f < kFeatureSlots; ++f)
    EXPECT_EQ(context.features.index[f], kFeatureAbsent);
}

// The second item overwrites index and selection, giving 1 and 2. The first is hidden all the
// same, so the user does not see an item the table no longer refers to.
TEST_F(ScanTest, TheLastOfTwoItemsForOneFeatureWins) {
  DriverItems items({{DMPUB_NONE, "ZLStaple", 0, true, 0, 1}, {DMPUB_NONE, "ZLStaple", 0, true, 0, 2}});
  DocumentContext& context = Scan(AddPrinter(store_, "0", ""), items, param_, heap_);
  EXPECT_EQ(context.features.IndexOf(Feature::ZLStaple), 1u);
  EXPECT_EQ(context.features.SelectionOf(Feature::ZLStaple), 2u);
  EXPECT_NE(items[0].Flags & OPTIF_HIDE, 0u);
}

// Only the lowest bit decides: 0x0301 has it set, 0x0300 does not, and an empty value counts as
// not offered. Compression comes from the printer's capability file and not from an item, so with
// an empty item list its index is 0 and must not be used to look one up.
TEST_F(ScanTest, CompressionIsOfferedByBitZero) {
  const std::pair<const char*, bool> cases[] = {{"0x0301", true}, {"0x0300", false}, {"1", true}, {"", false}};
  for (const auto& [value, offered] : cases) {
    // A fresh store for each case, since AddPrinter uses the same printer name each time.
    TestStore store;
    DriverItems items({});
    DocumentContext& context = Scan(AddPrinter(store, value, ""), items, param_, heap_);
    EXPECT_EQ(context.features.Present(Feature::Compression), offered) << value;
    if (offered) {
      EXPECT_EQ(context.features.IndexOf(Feature::Compression), 0u);
    }
  }
}

// Names must match exactly, so A3 does not hide a3. The list "A3," yields A3 and an empty name,
// which hides the paper without a name at index 3, while an empty list hides nothing. Only twelve
// names count: after x1 to x12, A4 is the thirteenth and stays visible, but after x1 to x11 it is
// the twelfth and is hidden, and B4 is not.
TEST_F(ScanTest, HidesThePapersTheConfigurationNames) {
  const std::vector<std::u16string> papers = {u"A3", u"A4", u"B4", u"", u"Letter", u"a3"};
  struct Case {
    const char* list;
    std::vector<bool> hidden;
  } cases[] = {
      {"A3,B4", {true, false, true, false, false, false}},
      {"A3,", {true, false, false, true, false, false}},
      {"", {false, false, false, false, false, false}},
      {"x1,x2,x3,x4,x5,x6,x7,x8,x9,x10,x11,x12,A4", {false, false, false, false, false, false}},
      {"x1,x2,x3,x4,x5,x6,x7,x8,x9,x10,x11,A4,B4", {false, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    TestStore store;
    DriverItems items({{DMPUB_FORMNAME, nullptr, 0, false, 0, 0, 0, papers}});
    Scan(AddPrinter(store, "0", c.list), items, param_, heap_);
    for (std::size_t i = 0; i < papers.size(); ++i) {
      EXPECT_EQ((items[0].pOptType->pOptParam[i].Flags & OPTPF_HIDE) != 0, c.hidden[i]) << c.list << " paper " << i;
    }
    // Single papers are hidden by flags on their options. The paper item itself has to remain
    // visible.
    EXPECT_EQ(items[0].Flags & OPTIF_HIDE, 0u);
  }
}

// A trailing comma adds an empty name, so two commas alone give three. The thirteenth name is
// dropped and not joined to the twelfth. A name of 70 characters is cut to 63, and its remainder
// does not spill into the next name, which is still B.
TEST(SplitPaperNames, SplitsAtCommasIntoTwelveNamesAtMost) {
  const std::u16string longName(70, u'n');
  const struct {
    std::u16string list;
    std::vector<std::u16string> names;
  } cases[] = {
      {u"A3", {u"A3"}},
      {u"A3,B4", {u"A3", u"B4"}},
      {u"A3,", {u"A3", u""}},
      {u",,", {u"", u"", u""}},
      {u"1,2,3,4,5,6,7,8,9,10,11,12,13", {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12"}},
      {longName + u",B", {std::u16string(63, u'n'), u"B"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitPaperNames(c.list), c.names);
}

}  // namespace
}  // namespace zl
