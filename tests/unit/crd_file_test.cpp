// The CRD/CSA data file: its name, its result codes with a colour system that fails as a
// case says, and the last good file kept whenever a generation fails.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "colour/crd_file.h"
#include "forwarding_ports.h"
#include "headless/headless_user.h"
#include "headless/user_actions.h"
#include "interface/com.h"
#include "platform/platform.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::TestStore;
using testing::U8;
using testing::W;

// ---- File names ------------------------------------------------------------------------------

struct NameCase {
  const char* driver;
  int position;
  const char* expected;  // nullptr: refused
};

// The driver's name becomes part of a file name, so the cases refuse an empty name and names with
// a slash, a backslash, a colon or two dots. Positions run from 0 to 15 and are padded to two
// digits, so 3 gives _crd03.
TEST(CrdFileName, IsTheDriverAndTwoDigitsForSafeNamesAndPositions) {
  const NameCase cases[] = {
      {"Model A", 3, "Model A_crd03.dat"},
      {"M", 0, "M_crd00.dat"},
      {"M", 15, "M_crd15.dat"},
      {"M", 16, nullptr},
      {"M", -1, nullptr},
      {"", 0, nullptr},
      {"../M", 0, nullptr},
      {"a/b", 0, nullptr},
      {"a\\b", 0, nullptr},
      {"C:M", 0, nullptr},
      {"..", 1, nullptr},
      {"M..", 2, nullptr},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.driver) + " " + std::to_string(c.position));
    const auto name = CrdFileName(W(c.driver), c.position);
    if (c.expected == nullptr) {
      EXPECT_FALSE(name.has_value());
    } else {
      ASSERT_TRUE(name.has_value());
      EXPECT_EQ(U8(*name), c.expected);
    }
  }
}

TEST(CrdIntent, MapsTheSettingsIndexToTheSystemsIntent) {
  // Indexes 1 and 2 are swapped on the way to the intents, and values outside 0 to 3, here 4 and
  // -1, fall back to 0.
  const std::pair<int, DWORD> cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& [index, intent] : cases) EXPECT_EQ(CrdIntent(index), intent) << index;
}

// ---- Generation with a scripted colour system -------------------------------------------------

// Opens the profiles named "in" and "out"; each PostScript call fails when a case says so,
// with the error it gives.
class ScriptedColour final : public testing::ForwardingColour {
 public:
  // The size question and the fetch are separate calls, so each can fail by itself. kCalls comes
  // last and is the length of the array below.
  enum Call { kCsaSize, kCsa, kCrdSize, kCrd, kCalls };

  std::optional<DWORD> failing[kCalls];  // the last error a failing call leaves
  // Lies outside the intents 0 to 3, so it shows when no PostScript call was made.
  DWORD intentAsked = 0xFFFF;
  int open = 0;

  bool ColorDirectory(WCHAR*, DWORD*) override { return false; }
  bool EnumProfiles(DWORD, BYTE*, DWORD*, DWORD*) override { return false; }
  // The addresses of two members serve as handles: non-null, distinct and comparable in the checks
  // below. Any other name fails to open, which is how the cases make a profile missing.
  HPROFILE OpenProfile(const WCHAR* name) override {
    const WStringView text(name);
    if (text != u"in" && text != u"out") return nullptr;
    ++open;
    return text == u"in" ? &input_ : &output_;
  }
  bool CloseProfile(HPROFILE) override {
    --open;
    return true;
  }
  bool ReadElement(HPROFILE, DWORD, DWORD, DWORD*, void*) override { return false; }
  // A null buffer marks the size question. The array has to come from the input profile, the
  // dictionary further down from the output profile.
  bool ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD, BYTE* buffer, DWORD* size, BOOL*) override {
    EXPECT_EQ(profile, &input_);
    return Answer("CSA", intent, buffer == nullptr ? kCsaSize : kCsa, buffer, size);
  }
  bool ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL*) override {
    EXPECT_EQ(profile, &output_);
    return Answer("CRD", intent, buffer == nullptr ? kCrdSize : kCrd, buffer, size);
  }

 private:
  bool Answer(std::string_view text, DWORD intent, Call call, BYTE* buffer, DWORD* size) {
    intentAsked = intent;
    if (failing[call]) {
      // Set even when the scripted error is 0, so that no older error can pass for the reason.
      System().SetLastError(*failing[call]);
      return false;
    }
    if (buffer != nullptr) std::copy(text.begin(), text.end(), buffer);
    *size = static_cast<DWORD>(text.size());
    return true;
  }

  int input_ = 0;
  int output_ = 0;
};

// The scripted answer is the bare text CSA, so /ZL@TmpCSA followed by it reads /ZL@TmpCSACSA. The
// file is compared byte for byte, so the space after def and the CRLF pairs count.
const std::string kCsaBlock =
    "countdictstack currentglobal [ null\r\n{\r\n/ZL@TmpCSACSA\r\ndef \r\n"
    "/ZL@CSA ZL@TmpCSA /ColorSpace defineresource pop\r\n}stopped pop\r\n"
    "cleartomark setglobal countdictstack exch sub {end}repeat\r\n\r\n";
// Unlike the array, the dictionary is defined ahead of the opening brace, so only its
// defineresource step runs under stopped.
const std::string kCrdBlock =
    "countdictstack currentglobal [ null\r\n/ZL@TmpCRDCRD\r\ndef\r\n{\r\n"
    "/user@example.com.M12BestHalftone ZL@TmpCRD /ColorRendering defineresource pop\r\n}stopped pop\r\n"
    "cleartomark setglobal countdictstack exch sub {end}repeat\r\n\r\n";
const std::string kOldFile = "the last good file";
// Expected in the box when a size call fails and leaves last error 0: the user still gets a
// reason.
const std::string kErrorTextOf50 = "不支持该请求。\r\n";

struct GenerateCase {
  const char* description;
  const char* input;
  const char* output;
  std::optional<ScriptedColour::Call> failingCall;
  DWORD failingError;
  int result;
  std::string file;  // what the data file holds afterwards
  const char* errorBox = nullptr;
  friend void PrintTo(const GenerateCase& c, std::ostream* out) { *out << c.description; }
};

// Stands in for the heap port and counts the blocks not yet given back.
class CountingHeap final : public testing::ForwardingHeap {
 public:
  void* Allocate(HANDLE heap, std::size_t bytes) override {
    void* block = ForwardingHeap::Allocate(heap, bytes);
    outstanding_ += block != nullptr ? 1 : 0;
    return block;
  }
  bool Free(HANDLE heap, void* block) override {
    const bool freed = ForwardingHeap::Free(heap, block);
    outstanding_ -= freed ? 1 : 0;
    return freed;
  }
  int Outstanding() const { return outstanding_; }

 private:
  int outstanding_ = 0;
};

class GenerateCrdFileTest : public ::testing::TestWithParam<GenerateCase> {
 protected:
  std::string ReadDataFile() const {
    // Binary mode keeps the CRLF pairs as written, which the exact comparison needs.
    std::ifstream in(store_.InstalledFile("Model A_crd03.dat"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TestStore store_;
  // Uses store_ and so has to be declared after it, since members are initialised in declaration
  // order. The old file sits at position 3, the one the generating tests aim at.
  HANDLE printer_ = store_.AddPrinter("P", "Model A", {{"Model A_crd03.dat", kOldFile}});
  host::headless::HeadlessUser& user_ = host::headless::User();
};

TEST_P(GenerateCrdFileTest, AnswersTheCodeAndKeepsTheLastGoodFileOnFailure) {
  const GenerateCase& c = GetParam();
  ScriptedColour colour;
  if (c.failingCall) colour.failing[*c.failingCall] = c.failingError;
  // The headless user outlives a single test, so boxes shown earlier are cleared before counting.
  user_.Shown().Clear();
  CountingHeap counting;
  const HANDLE heap = Heap().Create();

  // Index 2 becomes intent 1, the relative colorimetric one checked at the end. The strings W
  // returns are temporaries that live until the call is over; a null name is passed on as null.
  EXPECT_EQ(GenerateCrdFile(printer_, heap, 3, c.input ? W(c.input).c_str() : nullptr,
                            c.output ? W(c.output).c_str() : nullptr, 2),
            c.result);
  // The sheet's heap lives as long as the sheet: a generation gives its buffers back at once.
  EXPECT_EQ(counting.Outstanding(), 0);
  Heap().Destroy(heap);

  EXPECT_EQ(ReadDataFile(), c.file);
  EXPECT_EQ(colour.open, 0) << "every profile opened is closed";
  const auto boxes = user_.Shown().All<MessageBoxShown>();
  if (c.errorBox == nullptr) {
    EXPECT_TRUE(boxes.empty());
  } else {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(U8(boxes[0].text), c.errorBox);
    EXPECT_EQ(U8(boxes[0].caption.value_or(u"")), "Error");
  }
  // Failed cases are left out because they may end before any intent is asked for.
  if (c.result == kCrdWritten) {
    EXPECT_EQ(colour.intentAsked, kIntentRelativeColorimetric);
  }
}

// In these cases a failed size call shows a box and a failed fetch shows none, with or without a
// last error. One usable profile is enough to write a file. When the array succeeds and the
// dictionary fails, the old file stays whole, so no half result replaces it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateCrdFileTest,
    ::testing::Values(GenerateCase{"both profiles", "in", "out", {}, 0, kCrdWritten, kCsaBlock + kCrdBlock},
                      GenerateCase{"only the input profile", "in", nullptr, {}, 0, kCrdWritten, kCsaBlock},
                      GenerateCase{"only the output profile opens", "missing", "out", {}, 0, kCrdWritten, kCrdBlock},
                      GenerateCase{"neither profile opens", "missing", "", {}, 0, kCrdNoProfile, kOldFile},
                      GenerateCase{"no size for the array", "in", "out", ScriptedColour::kCsaSize, ERROR_ACCESS_DENIED,
                                   kCrdNoCsaSize, kOldFile, "拒绝访问。\r\n"},
                      GenerateCase{"no size for the array and no reason", "in", "out", ScriptedColour::kCsaSize, 0,
                                   kCrdNoCsaSize, kOldFile, kErrorTextOf50.c_str()},
                      GenerateCase{"no array", "in", "out", ScriptedColour::kCsa, 0, kCrdNoCsa, kOldFile},
                      GenerateCase{"no size for the dictionary after the array", "in", "out", ScriptedColour::kCrdSize,
                                   0, kCrdNoCrdSize, kOldFile, kErrorTextOf50.c_str()},
                      GenerateCase{"no dictionary", "in", "out", ScriptedColour::kCrd, ERROR_INVALID_PARAMETER,
                                   kCrdNoCrd, kOldFile}),
    [](const auto& test) { return testing::CaseName(test.param.description); });

// Plain tests on the parameterised fixture run once and may not call GetParam. Positions 16 and -1
// lie just outside the range 0 to 15.
TEST_F(GenerateCrdFileTest, RefusesAPositionOutsideTheListWithoutTouchingAnyFile) {
  ScriptedColour colour;
  const HANDLE heap = Heap().Create();
  EXPECT_EQ(GenerateCrdFile(printer_, heap, 16, u"in", u"out", 0), kCrdNoPath);
  EXPECT_EQ(GenerateCrdFile(printer_, heap, -1, u"in", u"out", 0), kCrdNoPath);
  Heap().Destroy(heap);
  EXPECT_EQ(ReadDataFile(), kOldFile);
  EXPECT_FALSE(std::filesystem::exists(store_.InstalledFile("Model A_crd16.dat")));
}

TEST_F(GenerateCrdFileTest, AnswersNoMemoryWhenTheHeapHasNone) {
  ScriptedColour colour;
  // The null heap leaves the generation without memory; the open count of 0 below shows that no
  // profile stays open on this path.
  EXPECT_EQ(GenerateCrdFile(printer_, nullptr, 3, u"in", u"out", 0), kCrdNoMemory);
  EXPECT_EQ(ReadDataFile(), kOldFile);
  EXPECT_EQ(colour.open, 0);
}

TEST_F(GenerateCrdFileTest, AnswersCannotCreateWhenTheFolderIsGone) {
  ScriptedColour colour;
  // Removes the directory the data file belongs in while the heap stays usable, so creating the
  // file is the step that fails.
  std::filesystem::remove_all(store_.InstalledFile("Model A_crd03.dat").parent_path());
  const HANDLE heap = Heap().Create();
  EXPECT_EQ(GenerateCrdFile(printer_, heap, 3, u"in", u"out", 0), kCrdCannotCreate);
  Heap().Destroy(heap);
}

}  // namespace
}  // namespace zl
