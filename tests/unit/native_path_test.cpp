/*
 * Checks how Windows-style UTF-16 paths become UTF-8 paths on a file system that tells case apart,
 * and the text conversion beneath that. The path tests build a real folder tree, because the name
 * found depends on what is on disk. The conversion tests run tables in both directions, including
 * malformed input, which is replaced rather than refused. Each table row has a name that is
 * printed when its check fails.
 */
#include "posix/native_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zl::posix {
namespace {

using namespace std::string_literals;

// A path without backslashes passes unchanged, a relative one stays relative, and a null pointer
// gives an empty string.
TEST(NativePathTest, TurnsBackslashesIntoSlashesAndEncodesUtf8) {
  EXPECT_EQ(NativePath(u"\\store\\drivers\\W32X86\\3\\ZL.INI"), "/store/drivers/W32X86/3/ZL.INI");
  EXPECT_EQ(NativePath(u"relative\\叠加.ini"), "relative/叠加.ini");
  EXPECT_EQ(NativePath(u"/already/posix"), "/already/posix");
  EXPECT_EQ(NativePath(nullptr), "");
}

// Names are found as on Windows, whatever their case.
TEST(NativePathTest, FindsNamesIgnoringCase) {
  namespace fs = std::filesystem;
  // The random number keeps runs that share the temporary folder out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("zl-case-" + std::to_string(std::random_device()()));
  fs::create_directories(root / "Driver" / "3");
  // Two pairs of names differ only in case, so the tree needs a file system that keeps such names
  // apart.
  for (const char* file :
       {"Driver/3/ZLMODEL.PPD", "Driver/3/zlmodel.ini", "Driver/3/Both.ini", "Driver/3/both.INI", "Driver/3/叠加.INI"})
    std::ofstream(root / file) << "x";
  const std::string base = root.string();
  // The folder is written as driver but exists as Driver, so every row that uses it also tests
  // matching a folder's name.
  const WString folder = FromUtf8(base) + u"\\driver\\3\\";
  // BOTH.ini matches two files exactly in neither case, and Both.ini is taken because B sorts
  // before b. Asking for both.INI finds that very name, which wins although it sorts later.
  const struct {
    const char* name;
    WString path;
    std::string found;
  } cases[] = {
      {"Exact", folder + u"zlmodel.ini", base + "/Driver/3/zlmodel.ini"},
      {"OtherCase", folder + u"zlmodel.ppd", base + "/Driver/3/ZLMODEL.PPD"},
      {"FirstInNameOrderWhenTwoMatch", folder + u"BOTH.ini", base + "/Driver/3/Both.ini"},
      {"ExactWinsOverOthers", folder + u"both.INI", base + "/Driver/3/both.INI"},
      {"NonAsciiName", folder + u"叠加.ini", base + "/Driver/3/叠加.INI"},
      // A file to be made keeps its name, in the folder that was found.
      {"NewFileKeepsItsName", folder + u"New.DAT", base + "/Driver/3/New.DAT"},
      {"MissingFolderKeepsTheRest", FromUtf8(base) + u"\\none\\Sub\\a.ini", base + "/none/Sub/a.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(NativePath(c.path.c_str()), c.found) << c.name;
  fs::remove_all(root);
}

struct Utf16ToUtf8Case {
  const char* name;
  WString utf16;
  std::string utf8;
};

// Each surrogate without its partner becomes one U+FFFD, the bytes EF BF BD, so a reversed pair
// gives two. The s suffix keeps the length of text with a zero in it, and the b is a separate
// literal because it would otherwise be read as another hex digit of the escape.
const Utf16ToUtf8Case kToUtf8Cases[] = {
    {"Ascii", u"abc", "abc"},
    {"TwoBytes", u"é", "\xC3\xA9"},
    {"ThreeBytes", u"€叠", "\xE2\x82\xAC\xE5\x8F\xA0"},
    {"SurrogatePair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"LoneHighSurrogate", u"a\xD83D"s + u"b",
     "a\xEF\xBF\xBD"
     "b"},
    {"LoneLowSurrogate", u"\xDE00"s, "\xEF\xBF\xBD"},
    {"ReversedPair", u"\xDE00\xD83D"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"Nul", u"a\0b"s, "a\0b"s},
};

TEST(Utf8Test, FromUtf16) {
  for (const auto& c : kToUtf8Cases) EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.name;
}

struct Utf8ToUtf16Case {
  const char* name;
  std::string utf8;
  WString utf16;
  bool valid;
};

// A sequence cut short gives one U+FFFD for all its bytes, as with E2 82. Where the second byte
// can never follow the lead, each byte is replaced by itself: 90 may not follow F4, so F4 90 80 80
// gives four.
const Utf8ToUtf16Case kFromUtf8Cases[] = {
    {"Ascii", "abc", u"abc", true},
    {"AllLengths", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"é€\U0001F600", true},
    {"Largest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
    {"StrayContinuation",
     "a\x80"
     "b",
     u"a\uFFFDb", false},
    {"OverlongTwoBytes", "\xC0\x80", u"\uFFFD\uFFFD", false},
    {"OverlongThreeBytes", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD", false},
    {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
    {"PastLargest", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
    {"InvalidLead",
     "\xF5"
     "a",
     u"\uFFFDa", false},
    {"TruncatedAtEnd", "a\xE2\x82", u"a\uFFFD", false},
    {"TruncatedBeforeAscii",
     "\xE2\x82"
     "A",
     u"\uFFFDA", false},
    {"Latin1Byte", "caf\xE9", u"caf\uFFFD", false},
    {"Nul", "a\0b"s, u"a\0b"s, true},
};

// The two functions are checked side by side because FromUtf8 returns text even for bad input, and
// only IsValidUtf8 tells that something was replaced.
TEST(Utf8Test, ToUtf16) {
  for (const auto& c : kFromUtf8Cases) {
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(IsValidUtf8(c.utf8), c.valid) << c.name;
  }
}

// The text mixes sequences of one to four bytes with a line end and an embedded zero, none of
// which may end or alter it.
TEST(Utf8Test, ValidTextRoundTrips) {
  const std::string text = "[叠加]\r\nName=Grüße €\U0001F600\0end"s;
  EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
}

}  // namespace
}  // namespace zl::posix
