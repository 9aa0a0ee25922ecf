// The driver's option items built from PPD files, as the plug-in meets them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "driver_items.h"
#include "host_error.h"
#include "installed_choices.h"
#include "ppd/ppd_reader.h"

namespace zl::host {
namespace {

const std::filesystem::path kFixtures = ZL_PPD_FIXTURES;

// Maps the name "sample" to the PPD of the sample driver; other names are files in the fixture
// folder.
std::filesystem::path PpdPath(const std::string& name) {
  return name == "sample" ? std::filesystem::path(ZL_SAMPLE_DIR) / "ZLSAMPLE.PPD" : kFixtures / name;
}

// UserData is an integer field that carries a pointer, so an item without user data gives a null
// pointer here.
const USERDATA* UserDataOf(const OPTITEM& item) { return reinterpret_cast<const USERDATA*>(item.UserData); }

// Copies the option texts in their stored order, so that Sel can be read as an index into the
// result. The item must have an option type; the header among the printer items has none.
std::vector<std::u16string> OptionsOf(const OPTITEM& item) {
  std::vector<std::u16string> options;
  for (WORD i = 0; i < item.pOptType->Count; ++i) options.emplace_back(item.pOptType->pOptParam[i].pData);
  return options;
}

// Where an item has a USERDATA: standard items have none, the driver's own generic items
// one without a keyword, a feature's item one with its keyword.
enum class Data { None, NoKeyword, Keyword };

struct ItemCase {
  const char* ppd;
  // Serves twice: to find the item, and as the expected keyword when data is Keyword.
  const char* name;  // the item's keyword or standard name
  BYTE dmPubId;
  BYTE type;
  std::vector<std::u16string> options;
  // Index into options, counted from 0: 1 for the sample's print quality selects "600 dpi
  // (Normal)".
  LONG sel;
  Data data;
};

// The rows pair a full colour driver with PPDs that lack features, to show which items are made up
// from defaults. ITEM_25 and STRING_423 are the lookup names of two generic items that have no
// keyword. The order of the options matters as much as their texts, because the selection is only
// a position.
const ItemCase kItemCases[] = {
    {"sample", "DMPUB_ORIENTATION", DMPUB_ORIENTATION, TVOT_2STATES, {u"Portrait", u"Landscape"}, 0, Data::None},
    {"sample",
     "DMPUB_FORMNAME",
     DMPUB_FORMNAME,
     TVOT_LISTBOX,
     {u"A4", u"A3", u"A5", u"B4 (JIS)", u"B5 (JIS)", u"Letter", u"Legal", u"Executive", u"Envelope #10", u"Envelope DL",
      u"Envelope C5", u"Envelope Monarch"},
     0,
     Data::None},
    {"sample",
     "DMPUB_PRINTQUALITY",
     DMPUB_PRINTQUALITY,
     TVOT_LISTBOX,
     {u"1200 dpi (Fine)", u"600 dpi (Normal)", u"300 dpi (Fast)"},
     1,
     Data::None},
    {"sample", "DMPUB_COLOR", DMPUB_COLOR, TVOT_LISTBOX, {u"Color", u"Grayscale"}, 0, Data::None},
    {"sample",
     "DMPUB_DUPLEX",
     DMPUB_DUPLEX,
     TVOT_LISTBOX,
     {u"Off", u"Long Edge Binding", u"Short Edge Binding"},
     0,
     Data::None},
    {"sample", "DMPUB_NUP", DMPUB_NUP, TVOT_LISTBOX, {u"1", u"2", u"4", u"6", u"9", u"16"}, 0, Data::None},
    {"sample",
     "ITEM_25",
     DMPUB_NONE,
     TVOT_LISTBOX,

     {u"Optimize for speed", u"Optimize for portability", u"Encapsulated PostScript (EPS)", u"Archive format"},
     0,
     Data::NoKeyword},
    {"sample", "STRING_423", DMPUB_NONE, TVOT_LISTBOX, {u"No", u"Yes"}, 0, Data::NoKeyword},
    {"sample",
     "ZLOverlay",
     DMPUB_NONE,
     TVOT_LISTBOX,
     {u"Off", u"Print with Overlay", u"Create Overlay"},
     0,
     Data::Keyword},
    {"sample", "ZLHairLine", DMPUB_NONE, TVOT_LISTBOX, {u"Off", u"On"}, 1, Data::Keyword},
    {"sample",
     "OutputBin",
     DMPUB_NONE,
     TVOT_LISTBOX,

     {u"Standard Tray (Face Down)", u"Face-Up Tray", u"Finisher Upper Tray", u"Finisher Lower Tray"},
     0,
     Data::Keyword},
    {"no_zl_keywords.ppd",
     "DMPUB_PRINTQUALITY",
     DMPUB_PRINTQUALITY,
     TVOT_LISTBOX,
     {u"600 dpi", u"300 dpi"},
     1,
     Data::None},
    {"no_zl_keywords.ppd",
     "DMPUB_FORMNAME",
     DMPUB_FORMNAME,
     TVOT_LISTBOX,
     {u"US Letter", u"A4", u"Executive"},
     0,
     Data::None},
    {"no_zl_keywords.ppd", "DMPUB_DUPLEX", DMPUB_DUPLEX, TVOT_LISTBOX, {u"Off", u"Long Edge"}, 1, Data::None},
    // A colour device without ColorModel still has the colour item, set to colour.
    {"no_zl_keywords.ppd", "DMPUB_COLOR", DMPUB_COLOR, TVOT_2STATES, {u"Monochrome", u"Color"}, 1, Data::None},
    {"no_zl_keywords.ppd", "InputSlot", DMPUB_NONE, TVOT_LISTBOX, {u"Upper Tray", u"Lower Tray"}, 0, Data::Keyword},
    {"no_zl_keywords.ppd", "Smoothing", DMPUB_NONE, TVOT_LISTBOX, {u"Off", u"On"}, 1, Data::Keyword},
    // Without a Resolution feature the default resolution is the one print quality.
    {"latin1_mono.ppd", "DMPUB_PRINTQUALITY", DMPUB_PRINTQUALITY, TVOT_LISTBOX, {u"1200dpi"}, 0, Data::None},
    // On a monochrome device ColorModel stays a feature of its own.
    {"latin1_mono.ppd", "ColorModel", DMPUB_NONE, TVOT_LISTBOX, {u"Niveaux de gris"}, 0, Data::Keyword},
    {"latin1_mono.ppd",
     "OutputBin",
     DMPUB_NONE,
     TVOT_LISTBOX,
     {u"Bac inf\u00e9rieur", u"Bac sup\u00e9rieur"},
     1,
     Data::Keyword},
    {"mislabelled_utf8.ppd",
     "ZLStaple",
     DMPUB_NONE,
     TVOT_LISTBOX,
     {u"Aucun", u"Agrafe \u00e0 gauche"},
     1,
     Data::Keyword},
};

class DocumentItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(DocumentItem, HasItsTypeOptionsAndSelection) {
  const ItemCase& c = GetParam();
  // The PPD model is a temporary that is gone after this statement, so the texts checked below
  // must belong to the items and not to the model.
  const OptionItems items = BuildDocumentItems(ReadPpd(PpdPath(c.ppd)));
  const auto index = items.Find(c.name);
  // Fatal, because the index is dereferenced next.
  ASSERT_TRUE(index) << c.name << " missing";
  const OPTITEM& item = items[*index];
  EXPECT_EQ(item.cbSize, sizeof(OPTITEM));
  EXPECT_EQ(item.DMPubID, c.dmPubId);
  ASSERT_NE(item.pOptType, nullptr);
  EXPECT_EQ(item.pOptType->Type, c.type);
  EXPECT_EQ(OptionsOf(item), c.options);
  EXPECT_EQ(item.Sel, c.sel);
  const USERDATA* data = UserDataOf(item);
  // A standard item is identified by its DMPubID, so there is no user data left to check.
  if (c.data == Data::None) {
    EXPECT_EQ(data, nullptr);
    return;
  }
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->dwSize, sizeof(USERDATA));
  if (c.data == Data::Keyword)
    EXPECT_STREQ(data->pKeyWordName, c.name);
  else
    EXPECT_EQ(data->pKeyWordName, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ppds, DocumentItem, ::testing::ValuesIn(kItemCases),
                         [](const ::testing::TestParamInfo<ItemCase>& param) {
                           // The index keeps the names unique, as DMPUB_PRINTQUALITY occurs for
                           // several PPDs. The PPD's file name is left out because GoogleTest
                           // accepts only letters, digits and underscores here.
                           return std::string(param.param.name) + "_" + std::to_string(param.index);
                         });

// A feature such as PageSize appears as DMPUB_FORMNAME; a second item under its keyword would
// offer the same setting twice. ZLHDD and InstalledMemory are absent for another reason: they are
// installable options and belong to the printer items.
TEST(DocumentItems, FeaturesShownAsStandardItemsGetNoItemOfTheirOwn) {
  const struct {
    const char* ppd;
    std::vector<const char*> absent;
  } cases[] = {
      {"sample", {"PageSize", "PageRegion", "Resolution", "ColorModel", "Duplex", "ZLHDD", "InstalledMemory"}},
      {"no_zl_keywords.ppd", {"PageSize", "PageRegion", "Resolution", "Duplex", "Empty"}},
      {"latin1_mono.ppd", {"DMPUB_COLOR", "DMPUB_DUPLEX", "DMPUB_FORMNAME", "ZLHDD", "ZLFinisher"}},
  };
  for (const auto& c : cases) {
    const OptionItems items = BuildDocumentItems(ReadPpd(PpdPath(c.ppd)));
    for (const char* name : c.absent) EXPECT_FALSE(items.Find(name)) << c.ppd << ": " << name;
  }
}

// What the plug-in's scan relies on, for every PPD: one item with id 25, one named by
// string 423, a USERDATA on every generic item and selections inside the options.
void ExpectScanInvariants(const OptionItems& items) {
  int itemId25 = 0;
  int named423 = 0;
  std::set<ULONG_PTR> ids;
  for (DWORD i = 0; i < items.Count(); ++i) {
    const OPTITEM& item = items[i];
    const USERDATA* data = UserDataOf(item);
    if (item.DMPubID == DMPUB_NONE) {
      // Fatal, since the item id is read through this pointer. It ends only this helper, so the
      // calling test goes on to its next PPD.
      ASSERT_NE(data, nullptr) << items.NameOf(i);
      // insert reports false for an id that is already in the set, which makes a duplicate visible
      // at the item that repeats it.
      EXPECT_TRUE(ids.insert(data->dwItemID).second) << "item id used twice: " << data->dwItemID;
      itemId25 += data->dwItemID == 25;
    }
    // Compares pointer values, not text: pName may hold a string identifier in place of an
    // address, so it must not be read as a string here.
    named423 += item.pName == MakeIntResource(423);
    // For an up-down control Sel is the number itself and not a position among options, so the
    // range check does not apply.
    if (item.pOptType->Type != TVOT_UDARROW) {
      EXPECT_GE(item.Sel, 0) << items.NameOf(i);
      EXPECT_LT(item.Sel, item.pOptType->Count) << items.NameOf(i);
    }
  }
  EXPECT_EQ(itemId25, 1);
  EXPECT_EQ(named423, 1);
}

TEST(DocumentItems, EveryFixtureMeetsWhatTheScanRelies) {
  for (const char* ppd : {"sample", "no_zl_keywords.ppd", "latin1_mono.ppd", "mislabelled_utf8.ppd"})
    ExpectScanInvariants(BuildDocumentItems(ReadPpd(PpdPath(ppd))));
}

TEST(DocumentItems, NoFeatureTakesTheFixedItemIdsHoweverManyThereAre) {
  PpdModel model;
  // Forty features are enough to run past 25: ids handed out by plain counting from 0 or 1 would
  // give one feature the id reserved for a fixed item. The model has nothing but features, so the
  // two fixed items must also appear without any help from the PPD.
  for (int i = 0; i < 40; ++i)
    model.features.push_back({"Feature" + std::to_string(i), u"Feature", PpdUiType::PickOne, {{"A", u"A"}}, 0});
  ExpectScanInvariants(BuildDocumentItems(model));
}

TEST(DocumentItems, MovedItemsKeepEveryTextTheyPointTo) {
  OptionItems moved = BuildDocumentItems(ReadPpd(PpdPath("sample")));
  // The items hold raw pointers to names, keywords and option texts. A short string usually keeps
  // its characters inside the string object, so a move that relocated those objects would leave
  // the pointers dangling. The checks therefore read through the pointers after the move.
  const OptionItems items = std::move(moved);
  const OPTITEM& bin = items[*items.Find("OutputBin")];
  EXPECT_EQ(std::u16string(bin.pName), u"Output Bin");
  EXPECT_STREQ(UserDataOf(bin)->pKeyWordName, "OutputBin");
  EXPECT_EQ(std::u16string(bin.pOptType->pOptParam[1].pData), u"Face-Up Tray");
}

// The state is a list of KEYWORD=CHOICE pairs separated by semicolons. The selection is the
// choice's position in the PPD: ZLHDD lists True before False, so True gives 0 and the default
// False gives 1.
TEST(PrinterItems, InstallableOptionsSelectedAsThePrinterStateSays) {
  const PpdModel model = ReadPpd(PpdPath("sample"));
  const struct {
    const char* state;
    const char* keyword;
    LONG sel;
  } cases[] = {
      {"", "ZLHDD", 1},  // the PPD's default, False
      {"ZLHDD=True", "ZLHDD", 0},
      {"ZLHDD=Maybe", "ZLHDD", 1},  // no such choice: the default
      {"", "InstalledMemory", 1},
      {"InstalledMemory=512Meg", "InstalledMemory", 3},
      {"ZLFinisher=True;ZLOptionTray=3Trays", "ZLOptionTray", 3},
  };
  for (const auto& c : cases) {
    const OptionItems items = BuildPrinterItems(model, InstalledOptions::Parse(c.state));
    const auto index = items.Find(c.keyword);
    ASSERT_TRUE(index) << c.keyword;
    EXPECT_EQ(items[*index].Sel, c.sel) << c.state;
    // Installable options sit at level 2, beneath the header item.
    EXPECT_EQ(items[*index].Level, 2);
    EXPECT_STREQ(UserDataOf(items[*index])->pKeyWordName, c.keyword);
  }
}

TEST(PrinterItems, HeaderNamedByString64798ComesFirstThenEveryInstallableOption) {
  const OptionItems items = BuildPrinterItems(ReadPpd(PpdPath("sample")), {});
  // One header and six installable options. Fatal, because the items are indexed right after.
  ASSERT_EQ(items.Count(), 7u);
  EXPECT_EQ(items[0].pName, MakeIntResource(64798));
  // The header has neither options nor user data, so code that walks the printer items must test
  // for both before following the pointers.
  EXPECT_EQ(items[0].pOptType, nullptr);
  EXPECT_EQ(items[0].UserData, 0u);
  std::vector<std::string> keywords;
  // Starts at 1 to step over the header, whose null user data could not be dereferenced.
  for (DWORD i = 1; i < items.Count(); ++i) keywords.push_back(UserDataOf(items[i])->pKeyWordName);
  EXPECT_EQ(keywords, (std::vector<std::string>{"ZLHDD", "ZLOptionDuplex", "ZLOptionTray", "InstalledMemory",
                                                "ZLFinisher", "ZLOptionMPF"}));
}

// Each source overrides the one before it: the PPD's defaults, then the stored state, then the
// assignments. A stored keyword the PPD does not know, such as Gone, is dropped, and a stored
// choice it does not know falls back to the default. Stored pairs are separated by semicolons,
// assignments by commas, and the result names both options even when nothing was stored.
TEST(InstalledChoices, StoredStateThenDefaultsThenWhatTheHostIsTold) {
  const PpdModel model = ReadPpd(kFixtures / "latin1_mono.ppd");
  const struct {
    const char* stored;
    const char* assignments;
    const char* expected;
  } cases[] = {
      {"", "", "ZLHDD=False;ZLFinisher=True"},
      {"ZLHDD=True;Gone=Yes", "", "ZLHDD=True;ZLFinisher=True"},
      {"ZLHDD=Maybe", "", "ZLHDD=False;ZLFinisher=True"},
      {"ZLHDD=True", "ZLFinisher=False,ZLHDD=False", "ZLHDD=False;ZLFinisher=False"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolveInstalledOptions(model, InstalledOptions::Parse(c.stored), c.assignments).Format(), c.expected)
        << c.stored << " + " << c.assignments;
}

// Assignments are held to a stricter rule than the stored state: an unknown keyword or choice is
// an error, not a fallback. OutputBin shows that being a feature of the PPD is not enough; it has
// to be an installable one.
TEST(InstalledChoices, AssignmentThatNamesNothingInstallableIsRefusedWithWhatItCouldName) {
  const PpdModel model = ReadPpd(kFixtures / "latin1_mono.ppd");
  const struct {
    const char* assignments;
    const char* message;
  } cases[] = {
      {"ZLDisk=True", "--installed: ZLDisk is not an installable option of this PPD (it has ZLHDD, ZLFinisher)"},
      {"ZLHDD=Yes", "--installed: ZLHDD has no choice Yes (it has True, False)"},
      {"ZLHDD", "--installed expects KEYWORD=CHOICE, not \"ZLHDD\""},
      {"OutputBin=Upper", "--installed: OutputBin is not an installable option of this PPD (it has ZLHDD, ZLFinisher)"},
  };
  for (const auto& c : cases) {
    try {
      ResolveInstalledOptions(model, {}, c.assignments);
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.assignments << " was accepted";
    } catch (const HostError& error) {
      // Compares the whole message, including the list of valid names, so a change of wording or
      // of the order of the choices shows up here.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace zl::host
