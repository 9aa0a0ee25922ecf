// The overlay store: loading from and saving to the ConfigIni, the document's current
// overlays and the form-name history.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/private_devmode.h"
#include "core/wide_text.h"
#include "overlay/overlay_catalog.h"
#include "platform/platform.h"
#include "recording_profile.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::RecordingProfile;
using testing::U8;
using testing::W;

// Each test gets its own scratch folder, a path to ZL.INI in it and a DocumentContext wired to the
// fixture's own sheet and DEVMODE. A test writes INI text, sets the stored positions, loads, edits
// the catalog in memory, saves, and then looks at the file, the DEVMODE or a second load.
class OverlayCatalogTest : public ::testing::Test {
 protected:
  // Builds the folder but not the file, so a test that loads before WriteIni has no ConfigIni on
  // disk.
  void SetUp() override {
    std::filesystem::create_directories(store_.Scratch());
    path_ = W((store_.Scratch() / "ZL.INI").string());
    context_.configIniPath = path_.data();
    sheet_.pOEMDM = &devmode_;
    context_.sheetParameters = &sheet_;
    // Position 0 is a real overlay, so a zeroed DEVMODE would name overlay 0 in every place. The
    // places must be marked free explicitly.
    SetCurrent({kNoOverlay});
  }
  // Runs after tests that have already released the catalog too, so releasing must tolerate a null
  // catalog.
  void TearDown() override { ReleaseOverlayCatalog(context_); }

  // Binary mode keeps the bytes as given, which lets a test pass UTF-16 text as well. The
  // temporary stream closes at the end of the statement, so the file is complete before the next
  // load.
  void WriteIni(const std::string& text) { std::ofstream(U8(path_), std::ios::binary) << text; }
  // Gives the raw bytes rather than parsed values, so a test can look for a leftover section or
  // put a half-saved file back exactly.
  std::string ReadIni() const {
    std::ostringstream text;
    text << std::ifstream(U8(path_), std::ios::binary).rdbuf();
    return text.str();
  }
  // Places past the given list are overwritten with kNoOverlay, so positions from an earlier case
  // do not leak into the next one.
  void SetCurrent(std::vector<WORD> positions) {
    for (std::size_t k = 0; k < kMaxCurrentOverlays; ++k)
      devmode_.currentOverlays[k] = k < positions.size() ? positions[k] : kNoOverlay;
  }
  // Reads the catalog's working list, not the DEVMODE's. It needs a loaded catalog, because the
  // pointer is null after a release.
  std::vector<WORD> Current() const {
    const OverlayCatalog& catalog = *context_.overlayCatalog;
    return {catalog.current, catalog.current + catalog.currentCount};
  }
  // The default text tells a missing key from one stored with an empty value, which reads as "".
  std::string Read(const std::string& section, const std::string& key) {
    WCHAR value[300] = {};
    Profile().ReadString(W(section).c_str(), W(key).c_str(), u"<absent>", value, 300, path_.c_str());
    return U8(value);
  }

  testing::TestStore store_;
  // The context keeps a pointer into this string, so changing it after SetUp could leave
  // configIniPath dangling.
  WString path_;
  PrivateDevmode devmode_{};
  OEMUIPSPARAM sheet_{};
  DocumentContext context_{};
};

// An INI with n defined overlays named O0, O1, …
std::string Defined(int n, const std::string& count = "", const std::string& settings = "") {
  // A given count replaces the stored number without changing how many sections follow, which is
  // how a count that lies is made. The extra settings must come before the first Overlay_Info
  // header to belong to OverlaySetting.
  std::string text = "[OverlaySetting]\nOverlay_Num=" + (count.empty() ? std::to_string(n) : count) + "\n" + settings;
  for (int j = 0; j < n; ++j)
    text += "[Overlay_Info " + std::to_string(j) + "]\nOverlay_Name=O" + std::to_string(j) +
            "\nPageMode=1\nForm_Num=1\nForm_Name 0=F" + std::to_string(j) + "\n";
  return text;
}

// A list naming more overlays than are defined is replaced as a whole: 3, 1, 0 with two
// definitions gives 0, 1. Otherwise just the bad positions go: 0, 7, 2 with three definitions
// gives 0, 2. Counts are limited to 0 through 32 definitions and 0 through 10 history names. The
// limit must be applied before narrowing to 16 bits, since 65538 would wrap to 2 instead of giving
// 32.
TEST_F(OverlayCatalogTest, LoadsWhatIsValidFromDamagedOrMissingFiles) {
  const struct {
    const char* description;
    std::string ini;
    std::vector<WORD> stored;  // the private DEVMODE's current overlays
    WORD defined;
    WORD history;
    std::vector<WORD> current;
  } cases[] = {
      {"no file", "", {0, 1}, 0, 0, {}},
      {"no overlay named", Defined(3), {kNoOverlay, 1}, 3, 0, {}},
      {"three of three", Defined(3), {0, 1, 2}, 3, 0, {0, 1, 2}},
      {"more named than defined: the first defined", Defined(2), {3, 1, 0}, 2, 0, {0, 1}},
      {"a position past the definitions is dropped", Defined(3), {0, 7, 2}, 3, 0, {0, 2}},
      {"negative counts", Defined(0, "-1", "History_Num=-1\n"), {0}, 0, 0, {}},
      {"counts above the tables", Defined(33, "", "History_Num=11\n"), {31}, 32, 10, {31}},
      {"a count that a 16-bit store would wrap", Defined(2, "65538"), {5}, 32, 0, {5}},
      {"a count far above the table", Defined(2, "70000"), {1}, 32, 0, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    WriteIni(c.ini);
    // Loading builds the catalog's current list from these positions, so they must be in place
    // before the load.
    SetCurrent(c.stored);
    ASSERT_TRUE(LoadOverlayCatalog(context_));
    EXPECT_EQ(context_.overlayCatalog->historyCount, c.history);
    EXPECT_EQ(Current(), c.current);
    // Every definition in use exists, however large the stored count; a definition the
    // file lacks is empty.
    ASSERT_EQ(context_.overlayCatalog->definedCount, c.defined);
    for (WORD j = 0; j < c.defined; ++j) ASSERT_NE(context_.overlayDefinitions[j], nullptr);
    for (std::size_t j = c.defined; j < kMaxOverlayDefinitions; ++j) EXPECT_EQ(context_.overlayDefinitions[j], nullptr);
    ReleaseOverlayCatalog(context_);
  }
}

// Numbers outside a table are brought into range: Form_Num=9 gives 3 and the fourth name is left
// out, while -2 gives 0. An unknown PageMode of 7 falls back to kAllPages. A name of 80 characters
// keeps 63, as the field also holds the terminator.
TEST_F(OverlayCatalogTest, ReadsEachFieldBoundedByItsTable) {
  WriteIni(
      "[OverlaySetting]\nOverlay_Num=2\nHistory_Num=2\nHistory 0=Recent\nHistory 1=Older\n"
      "[Overlay_Info 0]\nOverlay_Name=Letterhead\nPageMode=4\nCustomPage=1,3-5\nForm_Num=9\n"
      "Form_Name 0=A\nForm_Name 1=B\nForm_Name 2=C\nForm_Name 3=D\n"
      "[Overlay_Info 1]\nOverlay_Name=" +
      std::string(80, 'n') + "\nPageMode=7\nForm_Num=-2\n");
  ASSERT_TRUE(LoadOverlayCatalog(context_));
  const OverlayDefinition& first = *context_.overlayDefinitions[0];
  EXPECT_EQ(U8(first.name), "Letterhead");
  EXPECT_EQ(first.pageMode, kCustomPages);
  EXPECT_EQ(U8(first.customPages), "1,3-5");
  ASSERT_EQ(first.formCount, 3);
  EXPECT_EQ(U8(first.formNames[2]), "C");
  const OverlayDefinition& second = *context_.overlayDefinitions[1];
  EXPECT_EQ(U8(second.name), std::string(63, 'n'));
  EXPECT_EQ(second.pageMode, kAllPages);
  EXPECT_EQ(second.formCount, 0);
  EXPECT_EQ(U8(context_.overlayCatalog->history[1]), "Older");
}

TEST_F(OverlayCatalogTest, SavesWhatReloadsWithTheCountsLast) {
  WriteIni(Defined(5, "", "History_Num=1\nHistory 0=F9\n"));
  ASSERT_TRUE(LoadOverlayCatalog(context_));
  OverlayCatalog& catalog = *context_.overlayCatalog;
  // Keep two overlays, the second renamed, and remember a form name.
  for (std::size_t j = 2; j < 5; ++j) {
    // The context holds definitions by raw pointer. Each freed slot must be nulled, or the next
    // load or release could free it again.
    delete context_.overlayDefinitions[j];
    context_.overlayDefinitions[j] = nullptr;
  }
  catalog.definedCount = 2;
  CopyTruncated(context_.overlayDefinitions[1]->name, kOverlayNameUnits, u"Renamed");
  // F1 goes in front of the stored F9, which is the order the reload is checked for below.
  RememberFormName(catalog, u"F1");

  // Created after the load and before the save, so the list holds this save's writes, each as
  // section/key.
  RecordingProfile recording;
  ASSERT_TRUE(SaveOverlayCatalog(context_));
  // The keys' own sections, after the journal: the counts last.
  std::vector<std::string> own;
  for (const std::string& key : recording.written)
    if (key.rfind("OverlaySaving/", 0) != 0) own.push_back(key);
  // Guards the indexing from the end of the list below.
  ASSERT_GE(own.size(), 3u);
  EXPECT_EQ(own.back(), "OverlaySetting/Overlay_Num");
  EXPECT_EQ(own[own.size() - 2], "OverlaySetting/History_Num");
  // Form_Num closes an overlay's section, and the shared counts follow once every section is
  // written. A raised count therefore does not admit a definition whose keys are still to come.
  EXPECT_EQ(own[own.size() - 3], "Overlay_Info 1/Form_Num");
  // The entry has no key after the slash: it is the removal of the whole section, which the raw
  // file confirms.
  EXPECT_EQ(recording.written.back(), "OverlaySaving/");  // the journal goes last
  EXPECT_EQ(ReadIni().find("OverlaySaving"), std::string::npos);

  EXPECT_EQ(Read("OverlaySetting", "Overlay_Num"), "2");
  EXPECT_EQ(Read("Overlay_Info 4", "Overlay_Name"), "O4");  // left over, beyond the count
  // The starting file had no CustomPage key, so an empty value rather than "<absent>" shows that
  // the save wrote it.
  EXPECT_EQ(Read("Overlay_Info 1", "CustomPage"), "");
  ASSERT_TRUE(LoadOverlayCatalog(context_));  // a new sheet's load
  EXPECT_EQ(context_.overlayCatalog->definedCount, 2);
  EXPECT_EQ(U8(context_.overlayDefinitions[1]->name), "Renamed");
  EXPECT_EQ(context_.overlayDefinitions[1]->pageMode, kFirstPage);
  EXPECT_EQ(U8(context_.overlayDefinitions[1]->formNames[0]), "F1");
  ASSERT_EQ(context_.overlayCatalog->historyCount, 2);
  EXPECT_EQ(U8(context_.overlayCatalog->history[0]), "F1");
  EXPECT_EQ(U8(context_.overlayCatalog->history[1]), "F9");
}

TEST_F(OverlayCatalogTest, AFailedSaveIsReportedAndAReleasedCatalogIsNeverSaved) {
  WriteIni(Defined(1));
  ASSERT_TRUE(LoadOverlayCatalog(context_));
  // Without a change the save would write nothing and succeed, and the failure below could not
  // occur.
  context_.overlayDefinitions[0]->pageMode = kOddPages;
  {
    RecordingProfile recording;
    // Fails from the very first write. The attempt is still recorded, which is why the list is
    // expected not to be empty.
    recording.failFrom = 0;
    EXPECT_FALSE(SaveOverlayCatalog(context_));
    EXPECT_FALSE(recording.written.empty());
  }
  ReleaseOverlayCatalog(context_);
  // A second release finds no catalog and must leave the pointer null.
  ReleaseOverlayCatalog(context_);
  EXPECT_EQ(context_.overlayCatalog, nullptr);
  RecordingProfile recording;
  // With no catalog there is nothing to save, which counts as success.
  EXPECT_TRUE(SaveOverlayCatalog(context_));
  EXPECT_TRUE(recording.written.empty());
}

// A save compares the catalog with what was loaded, not with the text of the file. PageMode=9 and
// Form_Num=7 load as other values, yet that difference alone must not cause a write.
TEST_F(OverlayCatalogTest, AnUnchangedCatalogWritesNothing) {
  WString noFile;
  const struct {
    const char* description;
    std::string ini;  // empty: no ConfigIni at all
    bool readOnly;
  } cases[] = {
      {"no ConfigIni", "", false},
      {"a read-only ConfigIni", Defined(2, "", "History_Num=1\nHistory 0=F9\n"), true},
      {"damaged values that load as defaults",
       "[OverlaySetting]\nOverlay_Num=1\n[Overlay_Info 0]\nPageMode=9\nForm_Num=7\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    if (c.ini.empty()) {
      context_.configIniPath = noFile.data();
    } else {
      context_.configIniPath = path_.data();
      WriteIni(c.ini);
      // The load still works, and a save that tried to write here could fail, for example by being
      // denied access.
      if (c.readOnly) std::filesystem::permissions(U8(path_), std::filesystem::perms::owner_read);
    }
    SetCurrent({0});
    ASSERT_TRUE(LoadOverlayCatalog(context_));
    RecordingProfile recording;
    EXPECT_TRUE(SaveOverlayCatalog(context_));
    EXPECT_TRUE(recording.written.empty());
    ReleaseOverlayCatalog(context_);
    std::error_code ignored;
    // Write permission is added back so that the next case can replace the file. The error is
    // ignored because in the first case the file does not exist.
    std::filesystem::permissions(U8(path_), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  // noFile ends with this test, so the context must not point into it when TearDown runs.
  context_.configIniPath = path_.data();
}

// Deleting overlays 0 and 2 of four renumbers the current list 3, 1, 2 to 1, 0; the file
// still holds the old catalog when the save fails, so the document keeps 3, 1, 2.
TEST_F(OverlayCatalogTest, TheCurrentOverlaysChangeOnlyWithASaveThatSucceeded) {
  WriteIni(Defined(4));
  SetCurrent({3, 1, 2});
  ASSERT_TRUE(LoadOverlayCatalog(context_));
  OverlayCatalog& catalog = *context_.overlayCatalog;
  delete context_.overlayDefinitions[0];
  delete context_.overlayDefinitions[2];
  // The survivors O1 and O3 move down to slots 0 and 1. The slots they leave must be nulled so
  // that each definition has one owning pointer.
  context_.overlayDefinitions[0] = context_.overlayDefinitions[1];
  context_.overlayDefinitions[1] = context_.overlayDefinitions[3];
  context_.overlayDefinitions[2] = context_.overlayDefinitions[3] = nullptr;
  catalog.definedCount = 2;
  catalog.currentCount = 2;
  // Old position 3 is now 1 and old position 1 is now 0; position 2 was deleted and drops out.
  catalog.current[0] = 1;
  catalog.current[1] = 0;
  StoreCurrentOverlays(context_);  // the page is left

  std::filesystem::permissions(U8(path_), std::filesystem::perms::owner_read);
  // The DEVMODE must still match the file after this failure. Against the old four definitions,
  // the new list 1, 0 would name O1 and O0 instead of O3 and O1.
  EXPECT_FALSE(SaveOverlayCatalog(context_));
  // Checked directly after the save, before another call can replace the last error.
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(std::vector<WORD>(devmode_.currentOverlays, devmode_.currentOverlays + 4),
            (std::vector<WORD>{3, 1, 2, kNoOverlay}));
  EXPECT_EQ(Read("OverlaySetting", "Overlay_Num"), "4");

  // Saved at last, from another page: the renumbered list goes with the new catalog.
  std::filesystem::permissions(U8(path_), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  // StoreCurrentOverlays is not called again: the list stored before the failed save reaches the
  // DEVMODE as part of this successful one.
  EXPECT_TRUE(SaveOverlayCatalog(context_));
  EXPECT_EQ(std::vector<WORD>(devmode_.currentOverlays, devmode_.currentOverlays + 4),
            (std::vector<WORD>{1, 0, kNoOverlay, kNoOverlay}));
  EXPECT_EQ(Read("OverlaySetting", "Overlay_Num"), "2");
  EXPECT_EQ(Read("Overlay_Info 1", "Overlay_Name"), "O3");
}

// The names of the file's first definition and its count: which catalog a load sees.
std::string Loaded(DocumentContext& context) {
  // Loading replaces the context's catalog, so unsaved edits are gone afterwards. The result looks
  // like "3:O0,O1,O2,", and "?" matches none of the expected texts.
  if (!LoadOverlayCatalog(context)) return "?";
  const OverlayCatalog& catalog = *context.overlayCatalog;
  std::string names = std::to_string(catalog.definedCount) + ":";
  for (std::size_t j = 0; j < catalog.definedCount; ++j) names += U8(context.overlayDefinitions[j]->name) + ",";
  return names;
}

// Renames every overlay and defines one more (or deletes the last), as one save.
void ChangeCatalog(DocumentContext& context, const std::string& prefix, bool grow) {
  // Changes memory alone; the caller saves. Growing needs a free slot in the table, and shrinking
  // needs at least one definition.
  OverlayCatalog& catalog = *context.overlayCatalog;
  if (grow) {
    context.overlayDefinitions[catalog.definedCount] = new OverlayDefinition{};
    context.overlayDefinitions[catalog.definedCount]->formCount = 1;
    ++catalog.definedCount;
  } else {
    // The count drops first and then serves as the index: with four defined, slot 3 is freed, the
    // count becomes 3 and the next line nulls slot 3.
    delete context.overlayDefinitions[--catalog.definedCount];
    context.overlayDefinitions[catalog.definedCount] = nullptr;
  }
  // Every name changes, so a half-applied save shows up as mixed prefixes or a wrong count.
  for (std::size_t j = 0; j < catalog.definedCount; ++j)
    CopyTruncated(context.overlayDefinitions[j]->name, kOverlayNameUnits, W(prefix + std::to_string(j)));
}

// A save that stops after any one of its writes, each key written on its own as the Windows
// functions write them: the next load sees the old catalog or the new one, whole. A save
// stopped after its journal was complete is finished by the next save, which may stop too.
TEST_F(OverlayCatalogTest, ASaveStoppedAfterAnyWriteLeavesTheOldOrTheNewCatalog) {
  const std::string before = "3:O0,O1,O2,";
  const std::string renamed = "4:A0,A1,A2,A3,";
  const std::string again = "3:B0,B1,B2,";
  std::size_t total = 0;
  {
    WriteIni(Defined(3));
    ASSERT_TRUE(LoadOverlayCatalog(context_));
    ChangeCatalog(context_, "A", true);
    RecordingProfile recording;
    ASSERT_TRUE(SaveOverlayCatalog(context_));
    total = recording.written.size();
  }
  std::set<std::string> seen;
  for (std::size_t stop = 0; stop < total; ++stop) {
    SCOPED_TRACE("stopped after write " + std::to_string(stop));
    WriteIni(Defined(3));
    ASSERT_TRUE(LoadOverlayCatalog(context_));
    ChangeCatalog(context_, "A", true);
    {
      RecordingProfile recording;
      // Writes 0 to stop - 1 succeed and those from stop on fail, so stop 0 leaves the file
      // untouched.
      recording.failFrom = stop;
      // The save reports failure even when the journal is already complete and the next load will
      // show the new catalog.
      EXPECT_FALSE(SaveOverlayCatalog(context_));
    }
    const std::string loaded = Loaded(context_);
    ASSERT_TRUE(loaded == before || loaded == renamed) << loaded;
    // The next sheet's save, stopped anywhere too, after the first save stopped just after
    // its journal was complete and just before the journal went.
    const bool firstComplete = loaded == renamed && seen.count(renamed) == 0;
    seen.insert(loaded);
    if (!firstComplete && stop + 1 != total) continue;
    // The raw bytes include the leftover journal, so each inner round starts from the same
    // half-saved file.
    const std::string stoppedFile = ReadIni();
    for (std::size_t next = 0; next < total; next += 2) {
      WriteIni(stoppedFile);
      // Also reloads the four renamed overlays into the context, which shrinking then turns into
      // the three of the third expected catalog.
      ASSERT_EQ(Loaded(context_), renamed);
      ChangeCatalog(context_, "B", false);
      {
        RecordingProfile recording;
        recording.failFrom = next;
        // The result is not checked, since this save may need fewer writes than the first one and
        // complete before the failure point.
        SaveOverlayCatalog(context_);
      }
      const std::string reloaded = Loaded(context_);
      ASSERT_TRUE(reloaded == renamed || reloaded == again) << "then after write " << next << ": " << reloaded;
    }
  }
  // Both outcomes must have occurred; otherwise a save that left the old catalog at every stop
  // would pass.
  EXPECT_EQ(seen, (std::set<std::string>{before, renamed}));
}

// A name is cut on a whole character: a surrogate pair the field cannot hold whole goes.
TEST_F(OverlayCatalogTest, CutsNamesOnWholeCharacters) {
  // The field holds 63 units and a terminator. Cutting these 64 units at 63 would keep half of the
  // pair, so the whole pair goes and 62 remain.
  const std::u16string name = std::u16string(62, u'n') + u"\U0001F600";  // 64 units
  // The byte order mark makes the file read as UTF-16, so the pair reaches the load as two units.
  std::u16string file = u"\uFEFF[OverlaySetting]\r\nOverlay_Num=1\r\n[Overlay_Info 0]\r\nOverlay_Name=" + name +
                        u"\r\nForm_Num=1\r\nForm_Name 0=F\r\n";
  WriteIni(std::string(reinterpret_cast<const char*>(file.data()), file.size() * 2));
  ASSERT_TRUE(LoadOverlayCatalog(context_));
  EXPECT_EQ(WString(context_.overlayDefinitions[0]->name), std::u16string(62, u'n'));
  // StoredName must cut exactly as the load does, so that a name can be compared with its stored
  // form.
  EXPECT_EQ(StoredName(name.c_str(), kOverlayNameUnits), std::u16string(62, u'n'));
  const std::u16string fits = std::u16string(61, u'n') + u"\U0001F600";  // 63 units
  EXPECT_EQ(StoredName(fits.c_str(), kOverlayNameUnits), fits);
}

TEST_F(OverlayCatalogTest, StoresTheCurrentOverlaysWithFreePlacesMarked) {
  WriteIni(Defined(3));
  SetCurrent({2, 0});
  ASSERT_TRUE(LoadOverlayCatalog(context_));
  // Place 1 still holds 0 from before, a valid position, so storing has to overwrite it with
  // kNoOverlay. With no definition changed, the DEVMODE is updated at once, without a save.
  context_.overlayCatalog->currentCount = 1;
  StoreCurrentOverlays(context_);
  EXPECT_EQ(std::vector<WORD>(devmode_.currentOverlays, devmode_.currentOverlays + 4),
            (std::vector<WORD>{2, kNoOverlay, kNoOverlay, kNoOverlay}));
}

std::vector<std::string> History(const OverlayCatalog& catalog) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < catalog.historyCount; ++i) names.push_back(U8(catalog.history[i]));
  return names;
}

// A name is first brought to the form the INI would give back, then looked up with case respected.
// A match moves to the head and nothing is lost: h9 in a full history just changes place. A new
// name pushes the rest down, and from a full history the oldest, h9, falls out.
TEST(RememberFormName, MovesOrInsertsAtTheHead) {
  const std::vector<std::string> ten = {"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"};
  const struct {
    const char* description;
    std::vector<std::string> before;
    std::string name;
    std::vector<std::string> after;
  } cases[] = {
      {"into an empty history", {}, "A", {"A"}},
      {"already at position 3", {"h0", "h1", "h2", "h3", "h4"}, "h3", {"h3", "h0", "h1", "h2", "h4"}},
      {"already at the head", {"h0", "h1"}, "h0", {"h0", "h1"}},
      {"new into a full history", ten, "N", {"N", "h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"}},
      {"the last of a full history", ten, "h9", {"h9", "h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"}},
      {"blanks the INI trims", {"h0", "A"}, "  A ", {"A", "h0"}},
      {"quotes the INI removes", {"h0", "A"}, "\"A\"", {"A", "h0"}},
      {"cut to the field", {}, std::string(70, 'x'), {std::string(63, 'x')}},
      {"case matters", {"abc"}, "ABC", {"ABC", "abc"}},
  };
  for (const auto& c : cases) {
    OverlayCatalog catalog{};
    // Fills the history directly, because going through RememberFormName would reverse the listed
    // order.
    for (const std::string& name : c.before)
      CopyTruncated(catalog.history[catalog.historyCount++], kOverlayNameUnits, W(name));
    RememberFormName(catalog, W(c.name).c_str());
    EXPECT_EQ(History(catalog), c.after) << c.description;
  }
}

}  // namespace
}  // namespace zl
