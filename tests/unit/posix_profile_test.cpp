#include "posix/posix_profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "last_error_sentinel.h"
#include "posix/last_error.h"
#include "posix/native_path.h"

namespace zl::posix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A fresh folder per test, and paths into it in the Windows form the plug-in builds.
class ProfileFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "private_profile_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }

  void TearDown() override {
    chmod(folder_.c_str(), 0700);
    fs::remove_all(folder_);
  }

  std::string NativeOf(const std::string& name) const { return folder_ + "/" + name; }

  // The path with backslashes, as the plug-in writes it.
  WString PathOf(const std::string& name) const {
    WString path = FromUtf8(NativeOf(name));
    for (char16_t& unit : path)
      if (unit == u'/') unit = u'\\';
    return path;
  }

  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(NativeOf(name), std::ios::binary) << bytes;
  }

  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(NativeOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  WString Read(const WCHAR* section, const WCHAR* key, const WCHAR* fallback = u"<default>",
               const std::string& name = "test.ini") {
    WCHAR buffer[256];
    const DWORD copied = profile_.ReadString(section, key, fallback, buffer, 256, PathOf(name).c_str());
    return WString(buffer, copied);
  }

  bool Write(const WCHAR* section, const WCHAR* key, const WCHAR* value, const std::string& name = "test.ini") {
    return profile_.WriteString(section, key, value, PathOf(name).c_str());
  }

  std::string folder_;
  PosixProfile profile_;
};

// Names each test of a table after its case.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& test) const {
    return test.param.name;
  }
};

std::string Utf16LeFile(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// --- ReadString -------------------------------------------------------------------------

struct ReadCase {
  const char* name;
  std::optional<std::string> content;  // no file when absent
  const WCHAR* section;
  const WCHAR* key;
  const WCHAR* fallback;
  DWORD capacity;
  WString expected;  // the return value is its length
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

const std::string kLongValue(100000, 'v');

// Text in UTF-8 behind its byte-order mark, for cases about names rather than encodings.
std::string Utf8BomFile(std::string_view text) { return "\xEF\xBB\xBF" + std::string(text); }

const ReadCase kReadCases[] = {
    {"PlainValue", "[Sec]\r\nKey=Value\r\n", u"Sec", u"Key", u"d", 64, u"Value"},
    {"NamesIgnoreCase", "[OEMFiles]\r\noemconfigfile1=a.ini\r\n", u"oemfiles", u"OEMCONFIGFILE1", u"d", 64, u"a.ini"},
    {"BlanksAroundNamesAndValue", "  [ Sec ]  \r\n\t Key \t=\t Value  \t\r\n", u"Sec", u"Key", u"d", 64, u"Value"},
    {"CallerNamesTrimmed", "[Sec]\r\nKey=v\r\n", u" Sec\t", u"\tKey ", u"d", 64, u"v"},
    {"InnerBlanksKept", "[S]\r\nK=a  b\r\n", u"S", u"K", u"d", 64, u"a  b"},
    {"DoubleQuotesRemoved", "[S]\r\nK=\"  spaced  \"\r\n", u"S", u"K", u"d", 64, u"  spaced  "},
    {"SingleQuotesRemoved", "[S]\r\nK='x'\r\n", u"S", u"K", u"d", 64, u"x"},
    {"MismatchedQuotesKept", "[S]\r\nK=\"x'\r\n", u"S", u"K", u"d", 64, u"\"x'"},
    {"OpeningQuoteOnlyKept", "[S]\r\nK=\"abc\r\n", u"S", u"K", u"d", 64, u"\"abc"},
    {"LoneQuoteKept", "[S]\r\nK=\"\r\n", u"S", u"K", u"d", 64, u"\""},
    {"EmptyQuotesGiveEmpty", "[S]\r\nK=\"\"\r\n", u"S", u"K", u"d", 64, u""},
    {"EmptyValueIsNoDefault", "[S]\r\nK=\r\n", u"S", u"K", u"d", 64, u""},
    {"BlankValueIsEmpty", "[S]\r\nK=  \t \r\n", u"S", u"K", u"d", 64, u""},
    {"EqualsInValue", "[S]\r\nK=a=b\r\n", u"S", u"K", u"d", 64, u"a=b"},
    {"LineWithoutEqualsIsNoKey", "[S]\r\nK\r\n", u"S", u"K", u"d", 64, u"d"},
    {"LineWithoutEqualsSkipped", "[S]\r\nK\r\nK=1\r\n", u"S", u"K", u"d", 64, u"1"},
    {"CommentIgnored", "[S]\r\n;K=1\r\n  ; K=2\r\nK=3\r\n", u"S", u"K", u"d", 64, u"3"},
    {"CommentOnlyGivesDefault", "[S]\r\n;K=1\r\n", u"S", u"K", u"d", 64, u"d"},
    {"KeysBeforeFirstSectionIgnored", "K=1\r\n[S]\r\nX=2\r\n", u"S", u"K", u"d", 64, u"d"},
    {"FirstOfDuplicateKeysWins", "[S]\r\nK=1\r\nK=2\r\n", u"S", u"K", u"d", 64, u"1"},
    {"FirstOfDuplicateSectionsWins", "[S]\r\nK=1\r\n[T]\r\n[s]\r\nK=2\r\n", u"S", u"K", u"d", 64, u"1"},
    {"LaterDuplicateSectionNotSearched", "[S]\r\nA=1\r\n[T]\r\nK=x\r\n[s]\r\nK=2\r\n", u"S", u"K", u"d", 64, u"d"},
    {"KeyOfOtherSectionNotSeen", "[T]\r\nK=1\r\n[S]\r\nA=2\r\n", u"S", u"K", u"d", 64, u"d"},
    {"MissingSection", "[T]\r\nK=1\r\n", u"S", u"K", u"d", 64, u"d"},
    {"MissingFile", std::nullopt, u"S", u"K", u"d", 64, u"d"},
    {"EmptyFile", "", u"S", u"K", u"d", 64, u"d"},
    {"TextAfterHeaderIgnored", "[S] ; note\r\nK=v\r\n", u"S", u"K", u"d", 64, u"v"},
    {"BracketWithoutCloseIsNoHeader", "[S]\r\n[T\r\nK=v\r\n", u"S", u"K", u"d", 64, u"v"},
    {"BracketAndBraceDiffer", "[a{]\r\nK=v\r\n", u"a[", u"K", u"d", 64, u"d"},
    {"AtAndBacktickDiffer", "[S]\r\n`=v\r\n", u"S", u"@", u"d", 64, u"d"},
    {"LfLineBreaks", "[S]\nK=v\nL=w\n", u"S", u"L", u"d", 64, u"w"},
    {"NoTrailingLineBreak", "[S]\r\nK=last", u"S", u"K", u"d", 64, u"last"},
    {"CutToCapacity", "[S]\r\nK=abcdef\r\n", u"S", u"K", u"d", 4, u"abc"},
    {"CapacityOneGivesEmpty", "[S]\r\nK=abcdef\r\n", u"S", u"K", u"d", 1, u""},
    {"CapacityExactlyFits", "[S]\r\nK=abcdef\r\n", u"S", u"K", u"d", 7, u"abcdef"},
    {"CapacityOneShort", "[S]\r\nK=abcdef\r\n", u"S", u"K", u"d", 6, u"abcde"},
    {"QuotesRemovedBeforeCut", "[S]\r\nK=\"abcdef\"\r\n", u"S", u"K", u"d", 4, u"abc"},
    {"DefaultCutToCapacity", "[S]\r\n", u"S", u"K", u"fallback", 5, u"fall"},
    {"DefaultLosesTrailingBlanks", "[S]\r\n", u"S", u"K", u"dflt \t ", 64, u"dflt"},
    {"DefaultCutThenTrimmed", "[S]\r\n", u"S", u"K", u"ab  cd", 4, u"ab"},
    {"DefaultKeepsLeadingBlanks", "[S]\r\n", u"S", u"K", u"  x", 64, u"  x"},
    {"NullDefaultIsEmpty", "[S]\r\n", u"S", u"K", nullptr, 64, u""},
    {"NulEndsValue", "[S]\r\nK=ab\0cd\r\n"s, u"S", u"K", u"d", 64, u"ab"},
    {"NulInOtherLine", "[S]\r\nX\0Y=1\r\nK=2\r\n"s, u"S", u"K", u"d", 64, u"2"},
    {"Utf8WithBom", "\xEF\xBB\xBF[S]\r\nK=v\r\n", u"S", u"K", u"d", 64, u"v"},
    // 叠加 and 打印格式 in code page 936.
    {"AnsiWithoutBom", "[\xB5\xFE\xBC\xD3]\r\nName=\xB4\xF2\xD3\xA1\xB8\xF1\xCA\xBD\r\n", u"叠加", u"Name", u"d", 64,
     u"打印格式"},
    // Without a mark UTF-8 is not recognised: its bytes are the code page's characters.
    {"Utf8WithoutBomReadInTheCodePage", "[S]\r\nK=叠加\r\n", u"S", u"K", u"d", 64, u"鍙犲姞"},
    {"Utf16Le", Utf16LeFile(u"[Grüße]\r\nK=€ 5\r\n"), u"GRÜßE", u"k", u"d", 64, u"€ 5"},
    // A lead byte whose second byte makes no character is one '?' with it; 0x80 and 0xFF
    // stand alone.
    {"BadPairsReadAsQuestionMarks", "[S]\r\nK=\x81 a\x80\xFF\xFE\xFE\x81\r\nL=\xA1\x7F\r\n", u"S", u"K", u"d", 64,
     u"?a€\uF8F5\uE4C5?"},
    {"LeadByteSwallowsTheLineBreak", "[S]\r\nK=x\x81\nL=v\r\n", u"S", u"L", u"d", 64, u"d"},
    {"LatinCaseFolded", Utf8BomFile("[ÆØÅ]\r\nŸŽ=v\r\n"), u"æøå", u"ÿž", u"d", 64, u"v"},
    {"GreekCaseFolded", Utf8BomFile("[ΌΝΟΜΑ]\r\nΟΔΟΣ=v\r\n"), u"όνομα", u"οδος", u"d", 64, u"v"},
    {"CyrillicCaseFolded", Utf8BomFile("[ПРИНТЕР]\r\nЁЛКА=v\r\n"), u"принтер", u"ёлка", u"d", 64, u"v"},
    {"SharpSIsNotDoubleS", Utf8BomFile("[Grüße]\r\nK=v\r\n"), u"GRÜSSE", u"K", u"d", 64, u"d"},
    {"AccentsStillMatter", Utf8BomFile("[Café]\r\nK=v\r\n"), u"cafe", u"K", u"d", 64, u"d"},
    {"VeryLongLine", "[S]\r\nK=" + kLongValue + "\r\n", u"S", u"K", u"d", 64, WString(63, u'v')},
};

class ReadStringTest : public ProfileFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadStringTest, CopiesValueOrDefault) {
  const ReadCase& c = GetParam();
  if (c.content) WriteBytes("test.ini", *c.content);
  constexpr WCHAR kUntouched = 0xCCCC;
  constexpr DWORD kGuard = 8;
  std::vector<WCHAR> buffer(c.capacity + kGuard, kUntouched);

  const DWORD copied =
      profile_.ReadString(c.section, c.key, c.fallback, buffer.data(), c.capacity, PathOf("test.ini").c_str());

  EXPECT_EQ(copied, c.expected.size());
  EXPECT_EQ(WString(buffer.data(), std::min<std::size_t>(copied, c.capacity)), c.expected);
  EXPECT_EQ(buffer[std::min<std::size_t>(copied, c.capacity - 1)], 0);
  for (DWORD i = c.capacity; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kUntouched) << "written past capacity";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadStringTest, testing::ValuesIn(kReadCases), CaseName());

TEST_F(ProfileFileTest, ReadWithCapacityZeroWritesNothing) {
  WriteBytes("test.ini", "[S]\r\nK=v\r\n");
  WCHAR buffer[2] = {u'x', u'y'};
  EXPECT_EQ(profile_.ReadString(u"S", u"K", u"d", buffer, 0, PathOf("test.ini").c_str()), 0u);
  EXPECT_EQ(buffer[0], u'x');
  EXPECT_EQ(profile_.ReadString(u"S", u"K", u"d", nullptr, 0, PathOf("test.ini").c_str()), 0u);
}

TEST_F(ProfileFileTest, ReadReportsWhyTheDefaultCame) {
  WriteBytes("test.ini", "[S]\r\nK=v\r\n");
  struct {
    const WCHAR* section;
    const WCHAR* key;
    std::string file;
    DWORD error;
  } const cases[] = {
      {u"S", u"K", "missing.ini", ERROR_FILE_NOT_FOUND},        {u"T", u"K", "test.ini", ERROR_FILE_NOT_FOUND},
      {u"S", u"X", "test.ini", ERROR_FILE_NOT_FOUND},           {u"T", nullptr, "test.ini", ERROR_FILE_NOT_FOUND},
      {u"S", u"K", "no-folder/test.ini", ERROR_FILE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    SetLastError(kLastErrorSentinel);
    EXPECT_EQ(Read(c.section, c.key, u"dflt", c.file), u"dflt") << c.file;
    EXPECT_EQ(LastError(), c.error) << c.file;
  }
  WCHAR buffer[8];
  SetLastError(kLastErrorSentinel);
  EXPECT_EQ(profile_.ReadString(u"S", u"K", u"dflt", buffer, 8, nullptr), 4u);
  EXPECT_EQ(LastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(ProfileFileTest, FolderInPlaceOfFileGivesDefault) {
  fs::create_directory(NativeOf("dir.ini"));
  SetLastError(kLastErrorSentinel);
  EXPECT_EQ(Read(u"S", u"K", u"dflt", "dir.ini"), u"dflt");
  EXPECT_EQ(LastError(), ERROR_ACCESS_DENIED);
}

// --- ReadInt ----------------------------------------------------------------------------

struct IntCase {
  const char* name;
  std::optional<std::string> value;  // the text after "K="; no key when absent
  INT fallback;
  UINT expected;
};

void PrintTo(const IntCase& c, std::ostream* out) { *out << c.name; }

const IntCase kIntCases[] = {
    {"Decimal", "123", 7, 123},
    {"Zero", "0", 7, 0},
    {"LeadingZeroIsStillDecimal", "010", 7, 10},
    {"BlanksInsideQuotesSkipped", "\"  42\"", 7, 42},
    {"Plus", "+15", 7, 15},
    {"MinusWrapsToUnsigned", "-1", 7, 4294967295u},
    {"Hexadecimal", "0x1F", 7, 31},
    {"HexadecimalDigitsInEitherCase", "0xfF", 7, 255},
    {"UpperCasePrefixIsNoPrefix", "0XfF", 7, 0},
    {"NegativeHexadecimal", "-0x10", 7, 0xFFFFFFF0u},
    {"Octal", "0o17", 7, 15},
    {"OctalStopsAtEight", "0o78", 7, 7},
    {"Binary", "0b101", 7, 5},
    {"BinaryStopsAtTwo", "0b1012", 7, 5},
    {"PrefixWithoutDigits", "0x", 7, 0},
    {"PrefixWithBadDigit", "0xZZ", 7, 0},
    {"StopsAtFirstNonDigit", "12abc", 7, 12},
    {"StopsAtInnerBlank", "1 2", 7, 1},
    {"NoDigits", "abc", 7, 0},
    {"SignOnly", "-", 7, 0},
    {"BlankAfterSign", "- 5", 7, 0},
    {"LargestUnsigned", "4294967295", 7, 4294967295u},
    {"OverflowWraps", "4294967296", 7, 0},
    {"OverflowWrapsPastZero", "4294967297", 7, 1},
    {"LongOverflowWraps", "99999999999", 7, 1215752191u},
    {"NegatedLargest", "-4294967295", 7, 1},
    {"TwentyNineUnitsCount", std::string(28, '0') + "7", 7, 7},
    {"ThirtiethUnitCut", std::string(29, '0') + "7", 7, 0},
    {"EmptyGivesFallback", "", 7, 7},
    {"EmptyQuotesGiveFallback", "\"\"", 7, 7},
    {"BlankGivesFallback", "   ", -1, 4294967295u},
    {"MissingKeyGivesFallback", std::nullopt, -5, static_cast<UINT>(-5)},
};

class ReadIntTest : public ProfileFileTest, public testing::WithParamInterface<IntCase> {};

TEST_P(ReadIntTest, ConvertsLikeTheSystem) {
  const IntCase& c = GetParam();
  WriteBytes("test.ini", "[S]\r\n" + (c.value ? "K=" + *c.value : "Other=1"s) + "\r\n");
  EXPECT_EQ(profile_.ReadInt(u"S", u"K", c.fallback, PathOf("test.ini").c_str()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadIntTest, testing::ValuesIn(kIntCases), CaseName());

TEST_F(ProfileFileTest, ReadIntOfMissingFileGivesFallback) {
  EXPECT_EQ(profile_.ReadInt(u"S", u"K", -1, PathOf("missing.ini").c_str()), 4294967295u);
  EXPECT_EQ(profile_.ReadInt(u"S", u"K", 0, PathOf("missing.ini").c_str()), 0u);
}

// --- WriteString: content ---------------------------------------------------------------

TEST_F(ProfileFileTest, WriteCreatesFileInTheAnsiCodePageWithCrLf) {
  ASSERT_TRUE(Write(u"Overlay_Info 0", u"Overlay_Name", u"叠加 1"));
  EXPECT_EQ(ReadBytes("test.ini"), "[Overlay_Info 0]\r\nOverlay_Name=\xB5\xFE\xBC\xD3 1\r\n");
  EXPECT_EQ(Read(u"overlay_info 0", u"overlay_name"), u"叠加 1");
}

TEST_F(ProfileFileTest, WriteReplacesFirstMatchInPlaceKeepingOtherLines) {
  const std::string before =
      "; header comment\r\n"
      "stray line before sections\r\n"
      "[Other]\r\n"
      "Key=untouched\r\n"
      "\r\n"
      "[ Sec ] trailing text\r\n"
      "  odd   line   without equals\r\n"
      "\tKEY  =  \"old value\"  \r\n"
      ";Key=commented\r\n"
      "Key=second\r\n"
      "[sec]\r\n"
      "key=in duplicate\r\n";
  WriteBytes("test.ini", before);

  ASSERT_TRUE(Write(u"Sec", u"Key", u"new"));

  std::string after = before;
  after.replace(after.find("\"old value\"  "), 13, "new");
  EXPECT_EQ(ReadBytes("test.ini"), after);
}

struct EditCase {
  const char* name;
  std::string before;
  const WCHAR* section;
  const WCHAR* key;    // null deletes the section
  const WCHAR* value;  // null deletes the key
  std::string after;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

const EditCase kEditCases[] = {
    {"KeyAppendedBeforeTrailingBlankLines", "[A]\r\nx=1\r\n\r\n \r\n[B]\r\ny=2\r\n", u"A", u"z", u"3",
     "[A]\r\nx=1\r\nz=3\r\n\r\n \r\n[B]\r\ny=2\r\n"},
    {"KeyAppendedToEmptySection", "[A]\r\n[B]\r\n", u"A", u"z", u"3", "[A]\r\nz=3\r\n[B]\r\n"},
    {"KeyAppendedToFirstOfDuplicates", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=2\r\n", u"A", u"z", u"3",
     "[A]\r\nx=1\r\nz=3\r\n[B]\r\n[a]\r\ny=2\r\n"},
    {"KeyOfLaterDuplicateNotTouched", "[A]\r\nx=1\r\n[a]\r\nz=2\r\n", u"A", u"Z", u"3",
     "[A]\r\nx=1\r\nZ=3\r\n[a]\r\nz=2\r\n"},
    {"SectionAppendedAtEnd", "[A]\r\nx=1\r\n", u"B", u"y", u"2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"SectionAppendedToEmptyFile", "", u"B", u"y", u"2", "[B]\r\ny=2\r\n"},
    {"LfStyleKept", "[A]\nx=1\n", u"B", u"y", u"2", "[A]\nx=1\n[B]\ny=2\n"},
    {"MissingLastLineBreakAdded", "[A]\nx=1", u"A", u"y", u"2", "[A]\nx=1\ny=2\n"},
    {"ValueReplacedOnLastLineWithoutBreak", "[A]\r\nx=1", u"A", u"x", u"22", "[A]\r\nx=22"},
    {"BlanksAfterEqualsKept", "[A]\r\nx =  1 \r\n", u"A", u"x", u"2", "[A]\r\nx =  2\r\n"},
    {"EmptyValueWritten", "[A]\r\nx=1\r\n", u"A", u"x", u"", "[A]\r\nx=\r\n"},
    {"OnlyFirstLineOfValueWritten", "[A]\r\n", u"A", u"x", u"one\r\ny=two", "[A]\r\nx=one\r\n"},
    {"KeyDeleted", "[A]\r\nx=1\r\n;x=c\r\ny=2\r\n", u"A", u"X", nullptr, "[A]\r\n;x=c\r\ny=2\r\n"},
    {"KeyDeletedInFirstDuplicateOnly", "[A]\r\nx=1\r\nx=0\r\n[B]\r\nx=b\r\n[a]\r\nx=2\r\n", u"A", u"x", nullptr,
     "[A]\r\nx=0\r\n[B]\r\nx=b\r\n[a]\r\nx=2\r\n"},
    {"LastKeyWithoutBreakDeleted", "[A]\r\ny=2\r\nx=1", u"A", u"x", nullptr, "[A]\r\ny=2\r\n"},
    {"SectionDeletedWithItsLines", "top\r\n[A]\r\nx=1\r\n; note\r\n\r\n[B]\r\ny=2\r\n", u"a", nullptr, nullptr,
     "top\r\n[B]\r\ny=2\r\n"},
    {"FirstDuplicateSectionDeleted", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[ a ]\r\nz=3", u"A", nullptr, nullptr,
     "[B]\r\ny=2\r\n[ a ]\r\nz=3"},
    {"LoneCrValueReplaced", "[S]\rK=v\rL=w\r", u"S", u"K", u"x", "[S]\rK=x\rL=w\r"},
    {"LoneCrStyleKept", "[S]\rK=v", u"S", u"L", u"w", "[S]\rK=v\rL=w\r"},
    {"LoneCrSectionAppended", "[S]\rK=v\r", u"T", u"M", u"x", "[S]\rK=v\r[T]\rM=x\r"},
    {"CrCrLfValueReplaced", "[S]\r\r\nK=v\r\r\nL=w\r\r\n", u"S", u"K", u"x", "[S]\r\r\nK=x\r\r\nL=w\r\r\n"},
    {"KeyAppendedAfterLastLineEndingInCr", "[S]\r\nK=v\r", u"S", u"L", u"w", "[S]\r\nK=v\rL=w\r\n"},
    {"SectionNameWithBracket", "[a]b]\r\nx=1\r\n", u"a]b", u"x", u"2", "[a]b]\r\nx=2\r\n"},
    {"KeysBeforeFirstSectionAreTheNamelessSection", "x=1\r\n[A]\r\n", u"", u"x", u"2", "x=2\r\n[A]\r\n"},
    {"DeletingMissingKeyChangesNothing", "[A]\r\nx=1", u"A", u"y", nullptr, "[A]\r\nx=1"},
    {"DeletingMissingSectionChangesNothing", "[A]\r\nx=1", u"B", nullptr, nullptr, "[A]\r\nx=1"},
    {"NulBytesOfOtherLinesKept", "[A]\r\nn=\0\0\r\nx=1\r\n"s, u"A", u"x", u"2", "[A]\r\nn=\0\0\r\nx=2\r\n"s},
};

class EditTest : public ProfileFileTest, public testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, ChangesOnlyWhatItMust) {
  const EditCase& c = GetParam();
  WriteBytes("test.ini", c.before);
  ASSERT_TRUE(Write(c.section, c.key, c.value));
  EXPECT_EQ(ReadBytes("test.ini"), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTest, testing::ValuesIn(kEditCases), CaseName());

// A line written with the file's lone CR before an empty LF line reads back as one line
// ending in CR LF, and goes as one.
TEST_F(ProfileFileTest, LineEndingInCrBeforeAnEmptyLfLineIsOneLine) {
  WriteBytes("test.ini", "[S]\rx=1\n\n");
  ASSERT_TRUE(Write(u"S", u"L", u"w"));
  EXPECT_EQ(ReadBytes("test.ini"), "[S]\rx=1\nL=w\r\n");
  ASSERT_TRUE(Write(u"S", u"L", nullptr));
  EXPECT_EQ(ReadBytes("test.ini"), "[S]\rx=1\n");
  // Deleting the line between them joins them too: the header now ends in CR LF.
  WriteBytes("test.ini", "[S]\rK=1\n\n");
  ASSERT_TRUE(Write(u"S", u"K", nullptr));
  ASSERT_TRUE(Write(u"S", u"L", u"w"));
  EXPECT_EQ(ReadBytes("test.ini"), "[S]\r\nL=w\r\n");
}

TEST_F(ProfileFileTest, DeletedKeyAndSectionReadAsDefault) {
  ASSERT_TRUE(Write(u"A", u"x", u"1"));
  ASSERT_TRUE(Write(u"A", u"y", u"2"));
  ASSERT_TRUE(Write(u"A", u"x", nullptr));
  EXPECT_EQ(Read(u"A", u"x"), u"<default>");
  EXPECT_EQ(Read(u"A", u"y"), u"2");
  ASSERT_TRUE(Write(u"A", nullptr, nullptr));
  EXPECT_EQ(Read(u"A", u"y"), u"<default>");
}

TEST_F(ProfileFileTest, DeletingFromMissingFileCreatesNothing) {
  EXPECT_TRUE(Write(u"A", u"x", nullptr));
  EXPECT_TRUE(Write(u"A", nullptr, nullptr));
  EXPECT_TRUE(FolderEntries().empty());
}

// --- WriteString: encodings -------------------------------------------------------------

TEST_F(ProfileFileTest, Utf16FileStaysUtf16) {
  WriteBytes("test.ini", Utf16LeFile(u"[Grüße]\r\nK=€\r\n"));
  ASSERT_TRUE(Write(u"GRÜSSE", u"New", u"叠加"));
  ASSERT_TRUE(Write(u"Grüße", u"K", u"Ω"));
  EXPECT_EQ(ReadBytes("test.ini"), Utf16LeFile(u"[Grüße]\r\nK=Ω\r\n[GRÜSSE]\r\nNew=叠加\r\n"));
  EXPECT_EQ(Read(u"grüsse", u"new"), u"叠加");
}

TEST_F(ProfileFileTest, Utf8BomKept) {
  WriteBytes("test.ini", "\xEF\xBB\xBF[A]\r\nx=1\r\n");
  ASSERT_TRUE(Write(u"A", u"y", u"é"));
  EXPECT_EQ(ReadBytes("test.ini"), "\xEF\xBB\xBF[A]\r\nx=1\r\ny=é\r\n");
}

TEST_F(ProfileFileTest, AnsiFileStaysAnsiAndKeepsItsBytes) {
  const std::string before = "[A]\r\nname=\xB0\xEC\xB9\xAB \x80\xFF\r\nx=1\r\n";  // 办公 € U+F8F5
  WriteBytes("test.ini", before);
  // A Thai letter and a character beyond the BMP are not in code page 936.
  ASSERT_TRUE(Write(u"A", u"x", u"€é叠\u0E01\U0001F600"));
  EXPECT_EQ(ReadBytes("test.ini"), "[A]\r\nname=\xB0\xEC\xB9\xAB \x80\xFF\r\nx=\x80\xA8\xA6\xB5\xFE??\r\n");
}

// --- WriteString: errors and atomicity --------------------------------------------------

TEST_F(ProfileFileTest, WriteRejectsNamesTheFileCannotHold) {
  const std::string before = "[A]\r\nx=1\r\n";
  WriteBytes("test.ini", before);
  struct {
    const WCHAR* section;
    const WCHAR* key;
  } const cases[] = {
      {nullptr, u"x"}, {u"a\nb", u"x"}, {u"A", u"k=v"}, {u"A", u"[k"}, {u"A", u" ;k"}, {u"A", u"k\r"},
  };
  for (const auto& c : cases) {
    SetLastError(kLastErrorSentinel);
    EXPECT_FALSE(Write(c.section, c.key, u"v"));
    EXPECT_EQ(LastError(), ERROR_INVALID_PARAMETER);
  }
  SetLastError(kLastErrorSentinel);
  EXPECT_FALSE(profile_.WriteString(u"A", u"x", u"v", nullptr));
  EXPECT_FALSE(profile_.WriteString(u"A", u"x", u"v", u""));
  EXPECT_EQ(LastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(ReadBytes("test.ini"), before);
}

TEST_F(ProfileFileTest, WriteIntoMissingFolderFails) {
  SetLastError(kLastErrorSentinel);
  EXPECT_FALSE(Write(u"A", u"x", u"1", "missing/test.ini"));
  EXPECT_EQ(LastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_TRUE(FolderEntries().empty());
}

// --- Files kept between calls ---------------------------------------------------------

// Another program changing the file between two calls, each way a file can change, and
// what a read of [section] key finds afterwards.
struct ChangeCase {
  const char* name;
  std::function<void(const std::string& path)> change;
  const WCHAR* section;
  const WCHAR* key;
  const WCHAR* value;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

void Replace(const std::string& path, const std::string& bytes) {
  std::ofstream(path + ".new", std::ios::binary) << bytes;
  ASSERT_EQ(rename((path + ".new").c_str(), path.c_str()), 0);
}

const ChangeCase kChangeCases[] = {
    {"RewrittenInPlaceSameSize",
     [](const std::string& path) { std::ofstream(path, std::ios::binary) << "[A]\r\nx=2\r\n"; }, u"A", u"x", u"2"},
    {"RewrittenInPlaceKeepingSizeAndTimes",
     [](const std::string& path) {
       struct stat before {};
       ASSERT_EQ(stat(path.c_str(), &before), 0);
       std::ofstream(path, std::ios::binary) << "[A]\r\nx=2\r\n";
       const timespec times[] = {before.st_atim, before.st_mtim};
       ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
     },
     u"A", u"x", u"2"},
    {"ReplacedSameSize", [](const std::string& path) { Replace(path, "[A]\r\nx=2\r\n"); }, u"A", u"x", u"2"},
    {"ReplacedTwiceSameSize",
     [](const std::string& path) {
       Replace(path, "[A]\r\nx=3\r\n");
       Replace(path, "[A]\r\nx=2\r\n");
     },
     u"A", u"x", u"2"},
    {"Appended", [](const std::string& path) { std::ofstream(path, std::ios::app) << "[B]\r\ny=1\r\n"; }, u"B", u"y",
     u"1"},
    {"Removed", [](const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); }, u"A", u"x", u"<default>"},
    {"Emptied", [](const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::trunc); }, u"A", u"x",
     u"<default>"},
};

class FileChangeTest : public ProfileFileTest, public testing::WithParamInterface<ChangeCase> {};

// Each change follows another program's write of the file and the profile's own, which
// leaves the profile holding the file it wrote.
TEST_P(FileChangeTest, CallsSeeTheFileAsTheDiskHoldsIt) {
  const ChangeCase& c = GetParam();
  for (const bool ownWrite : {false, true}) {
    SCOPED_TRACE(ownWrite ? "after the profile's own write" : "after another program's write");
    ASSERT_EQ(unlink(NativeOf("test.ini").c_str()) == 0 || errno == ENOENT, true);
    if (ownWrite)
      ASSERT_TRUE(Write(u"A", u"x", u"1"));
    else
      WriteBytes("test.ini", "[A]\r\nx=1\r\n");
    ASSERT_EQ(Read(u"A", u"x"), u"1");
    c.change(NativeOf("test.ini"));
    EXPECT_EQ(Read(c.section, c.key), c.value);
    // A write edits what the disk holds, not what was read before the change.
    const std::string changed = ReadBytes("test.ini");
    ASSERT_TRUE(Write(u"C", u"z", u"9"));
    EXPECT_EQ(ReadBytes("test.ini"), changed + "[C]\r\nz=9\r\n");
    EXPECT_EQ(Read(c.section, c.key), c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileChangeTest, testing::ValuesIn(kChangeCases), CaseName());

// A file made read-only right after the profile wrote it, by its security record or its
// mode, refuses the next write, also one that changes nothing.
TEST_F(ProfileFileTest, RightsTakenAwayBetweenWritesAreHonoured) {
  const std::string record = folder_ + "/.test.ini.security";
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a record written in place", [&] { std::ofstream(record) << "attributes=0x00000001\n"; }},
      {"a record put in place by a rename", [&] { Replace(record, "attributes=0x00000001\n"); }},
      {"the file's mode", [&] { ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0444), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Write(u"A", u"x", u"1"));
    ASSERT_TRUE(Write(u"A", u"x", u"1"));
    c.change();
    for (const WCHAR* value : {u"1", u"2"}) {
      SetLastError(kLastErrorSentinel);
      EXPECT_FALSE(Write(u"A", u"x", value));
      EXPECT_EQ(LastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    }
    EXPECT_EQ(ReadBytes("test.ini"), "[A]\r\nx=1\r\n");
    unlink(record.c_str());
    ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0644), 0);
  }
}

TEST_F(ProfileFileTest, AWriteThatFailsLeavesReadsWithWhatTheDiskHolds) {
  WriteBytes("test.ini", "[A]\r\nx=1\r\n");
  ASSERT_EQ(Read(u"A", u"x"), u"1");
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0444), 0);
  EXPECT_FALSE(Write(u"A", u"x", u"2"));
  EXPECT_EQ(Read(u"A", u"x"), u"1");
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0644), 0);
  ASSERT_TRUE(Write(u"A", u"y", u"3"));
  EXPECT_EQ(ReadBytes("test.ini"), "[A]\r\nx=1\r\ny=3\r\n");
}

TEST_F(ProfileFileTest, GivingAKeyTheValueItHasLeavesTheFileAlone) {
  // A byte that makes no character in the code page: rewriting the file would lose it.
  const std::string before = "[A]\r\nx=1\r\nbad=\x81\r\n";
  WriteBytes("test.ini", before);
  struct stat status {};
  ASSERT_EQ(stat(NativeOf("test.ini").c_str(), &status), 0);
  EXPECT_TRUE(Write(u"A", u"x", u"1"));
  struct stat after {};
  ASSERT_EQ(stat(NativeOf("test.ini").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, status.st_ino);
  EXPECT_EQ(ReadBytes("test.ini"), before);
  // A read-only file refuses it all the same.
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0444), 0);
  SetLastError(kLastErrorSentinel);
  EXPECT_FALSE(Write(u"A", u"x", u"1"));
  EXPECT_EQ(LastError(), ERROR_ACCESS_DENIED);
}

TEST_F(ProfileFileTest, ManyFilesInTurnEachGiveTheirOwn) {
  constexpr int kFiles = 40;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = "f" + std::to_string(i) + ".ini";
      const WString value = FromUtf8(std::to_string(i * 10 + round));
      ASSERT_TRUE(Write(u"A", u"x", value.c_str(), name));
      ASSERT_EQ(Read(u"A", u"x", u"", name), value);
    }
  for (int i = 0; i < kFiles; ++i)
    EXPECT_EQ(ReadBytes("f" + std::to_string(i) + ".ini"), "[A]\r\nx=" + std::to_string(i * 10 + 1) + "\r\n");
}

TEST_F(ProfileFileTest, WritesFromSeveralThreadsAreAllKept) {
  constexpr int kThreads = 4;
  constexpr int kKeys = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < kKeys; ++k) {
        const WString key = FromUtf8("k" + std::to_string(t) + "_" + std::to_string(k));
        EXPECT_TRUE(Write(u"A", key.c_str(), u"v"));
        EXPECT_EQ(Read(u"A", key.c_str()), u"v");
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    for (int k = 0; k < kKeys; ++k)
      EXPECT_EQ(Read(u"A", FromUtf8("k" + std::to_string(t) + "_" + std::to_string(k)).c_str()), u"v");
}

TEST_F(ProfileFileTest, WriteLeavesNoTemporaryFileAndKeepsMode) {
  WriteBytes("test.ini", "[A]\r\nx=1\r\n");
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0640), 0);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Write(u"A", u"x", u"2"));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
  struct stat status {};
  ASSERT_EQ(stat(NativeOf("test.ini").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Runs body as an ordinary user: permissions do not stop root, whom CI runs as.
template <typename Body>
void AsOrdinaryUser(Body body) {
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(seteuid(kNobody), 0);
  }
  body();
  if (root) {
    ASSERT_EQ(seteuid(0), 0);
  }
}

// The file's own rights decide, as the read-only attribute does on Windows.
struct RightsCase {
  const char* name;
  mode_t fileMode;  // 0: no file
  mode_t folderMode;
  bool asOrdinaryUser;
  bool written;
};

void PrintTo(const RightsCase& c, std::ostream* out) { *out << c.name; }

const RightsCase kRightsCases[] = {
    {"ReadOnlyFileRefusedEvenToRoot", 0444, 0777, false, false},
    {"ReadOnlyFileRefusedInWritableFolder", 0444, 0777, true, false},
    {"FileWritableByOwnerOnlyRefusedToOthers", 0644, 0777, true, false},
    {"WritableFileInReadOnlyFolderWrittenInPlace", 0666, 0555, true, true},
    {"NewFileInReadOnlyFolderRefused", 0, 0555, true, false},
    {"WritableFileInWritableFolder", 0666, 0777, true, true},
};

class WriteRightsTest : public ProfileFileTest, public testing::WithParamInterface<RightsCase> {};

TEST_P(WriteRightsTest, FollowTheFilesOwnRights) {
  const RightsCase& c = GetParam();
  const std::string before = "[A]\r\nx=1\r\n";
  if (c.fileMode != 0) {
    WriteBytes("test.ini", before);
    ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), c.fileMode), 0);
  }
  ASSERT_EQ(chmod(folder_.c_str(), c.folderMode), 0);
  bool written = false;
  DWORD error = ERROR_SUCCESS;
  const auto write = [&] {
    SetLastError(kLastErrorSentinel);
    written = Write(u"A", u"x", u"2");
    error = LastError();
  };
  if (c.asOrdinaryUser)
    AsOrdinaryUser(write);
  else
    write();

  EXPECT_EQ(written, c.written);
  EXPECT_EQ(error, c.written ? kLastErrorSentinel : ERROR_ACCESS_DENIED);  // a write that succeeds leaves it alone
  if (c.fileMode != 0) {
    EXPECT_EQ(ReadBytes("test.ini"), c.written ? "[A]\r\nx=2\r\n" : before);
  }
  EXPECT_EQ(FolderEntries(), c.fileMode != 0 ? std::vector<std::string>{"test.ini"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteRightsTest, testing::ValuesIn(kRightsCases), CaseName());

TEST_F(ProfileFileTest, WriteKeepsOwnerGroupAndMode) {
  constexpr uid_t kNobody = 65534;
  const auto ownerAndMode = [&] {
    struct stat status {};
    EXPECT_EQ(stat(NativeOf("test.ini").c_str(), &status), 0);
    return std::tuple(status.st_uid, status.st_gid, status.st_mode & 07777);
  };
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";

  // Root replacing a file of another user; another user writing a file of root's.
  WriteBytes("test.ini", "[A]\r\nx=1\r\n");
  ASSERT_EQ(chown(NativeOf("test.ini").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0640), 0);
  ASSERT_TRUE(Write(u"A", u"x", u"2"));
  EXPECT_EQ(ownerAndMode(), std::tuple(kNobody, static_cast<gid_t>(kNobody), 0640u));

  ASSERT_EQ(chown(NativeOf("test.ini").c_str(), 0, 0), 0);
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  AsOrdinaryUser([&] { EXPECT_TRUE(Write(u"A", u"x", u"3")); });
  EXPECT_EQ(ownerAndMode(), std::tuple(uid_t{0}, gid_t{0}, 0666u));
  EXPECT_EQ(ReadBytes("test.ini"), "[A]\r\nx=3\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileFileTest, UnreadableFileIsNeitherReadNorOverwritten) {
  const std::string before = "[A]\r\nx=1\r\n";
  WriteBytes("test.ini", before);
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  AsOrdinaryUser([&] {
    EXPECT_EQ(Read(u"A", u"x", u"dflt"), u"dflt");
    EXPECT_EQ(LastError(), ERROR_ACCESS_DENIED);
    SetLastError(kLastErrorSentinel);
    EXPECT_FALSE(Write(u"A", u"y", u"2"));
    EXPECT_EQ(LastError(), ERROR_ACCESS_DENIED);
  });
  ASSERT_EQ(chmod(NativeOf("test.ini").c_str(), 0600), 0);
  EXPECT_EQ(ReadBytes("test.ini"), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

// Lowers the largest file this process may write, so that a write fails halfway.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

TEST_F(ProfileFileTest, WriteFailingHalfwayKeepsOldFile) {
  const std::string before = "[A]\r\nx=1\r\n";
  WriteBytes("test.ini", before);
  const WString big(100000, u'b');
  bool written;
  {
    FileSizeLimit limit(4096);
    SetLastError(kLastErrorSentinel);
    written = Write(u"A", u"x", big.c_str());
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(LastError(), ERROR_DISK_FULL);
  EXPECT_EQ(ReadBytes("test.ini"), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

// --- Large files ------------------------------------------------------------------------

TEST_F(ProfileFileTest, HugeFileIsReadAndEditedWhole) {
  // About 20 MB: many sections, then one line of 8 MB.
  std::string content;
  constexpr int kSections = 100000;
  for (int i = 0; i < kSections; ++i) {
    const std::string n = std::to_string(i);
    content += "[Section " + n + "]\r\nName=Value " + n + "\r\nPad=" + std::string(80, 'p') + "\r\n";
  }
  const std::string longValue(8 << 20, 'L');
  content += "[Long]\r\nK=" + longValue + "\r\n";
  WriteBytes("test.ini", content);

  EXPECT_EQ(Read(u"SECTION 99999", u"name"), u"Value 99999");
  std::vector<WCHAR> buffer(longValue.size() + 1);
  EXPECT_EQ(profile_.ReadString(u"Long", u"K", u"", buffer.data(), static_cast<DWORD>(buffer.size()),
                                PathOf("test.ini").c_str()),
            longValue.size());
  EXPECT_EQ(profile_.ReadInt(u"Long", u"K", 5, PathOf("test.ini").c_str()), 0u);

  ASSERT_TRUE(Write(u"Section 50000", u"Name", u"changed"));
  std::string expected = content;
  const std::string old = "Name=Value 50000\r\n";
  expected.replace(expected.find(old), old.size(), "Name=changed\r\n");
  EXPECT_TRUE(ReadBytes("test.ini") == expected);
}

}  // namespace
}  // namespace zl::posix
