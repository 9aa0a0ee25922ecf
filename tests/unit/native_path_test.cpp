/*
 * Checks the conversion of UTF-16 text to UTF-8 and back, and of Windows-style paths to POSIX
 * ones. One table of cases drives each direction. Malformed input must still convert, with U+FFFD
 * in place of the broken part, and IsValidUtf8 runs on the same inputs as FromUtf8 to tell such
 * text apart. The last test joins both directions on valid text.
 */
#include "posix/native_path.h"

#include <gtest/gtest.h>

#include <string>

namespace zl::posix {
namespace {

using namespace std::string_literals;

TEST(NativePathTest, TurnsBackslashesIntoSlashesAndEncodesUtf8) {
  EXPECT_EQ(NativePath(u"\\store\\drivers\\W32X86\\3\\ZL.INI"), "/store/drivers/W32X86/3/ZL.INI");
  EXPECT_EQ(NativePath(u"relative\\叠加.ini"), "relative/叠加.ini");
  EXPECT_EQ(NativePath(u"/already/posix"), "/already/posix");
  EXPECT_EQ(NativePath(nullptr), "");
}

struct Utf16ToUtf8Case {
  const char* name;
  WString utf16;
  std::string utf8;
};

const Utf16ToUtf8Case kToUtf8Cases[] = {
    {"Ascii", u"abc", "abc"},
    {"TwoBytes", u"é", "\xC3\xA9"},
    {"ThreeBytes", u"€叠", "\xE2\x82\xAC\xE5\x8F\xA0"},
    {"SurrogatePair", u"\U0001F600", "\xF0\x9F\x98\x80"},
    {"LoneHighSurrogate", u"a\xD83D"s + u"b", "a\xEF\xBF\xBD" "b"},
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

// Each byte gets its own U+FFFD where no valid sequence could begin that way, as the three of E0
// 80 80 do; a valid start that breaks off gives one for all its bytes, as E2 82 does. Split
// literals keep a following letter such as b out of the hex escape.
const Utf8ToUtf16Case kFromUtf8Cases[] = {
    {"Ascii", "abc", u"abc", true},
    {"AllLengths", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"é€\U0001F600", true},
    {"Largest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
    {"StrayContinuation", "a\x80" "b", u"a\uFFFDb", false},
    {"OverlongTwoBytes", "\xC0\x80", u"\uFFFD\uFFFD", false},
    {"OverlongThreeBytes", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD", false},
    {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
    {"PastLargest", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
    {"InvalidLead", "\xF5" "a", u"\uFFFDa", false},
    {"TruncatedAtEnd", "a\xE2\x82", u"a\uFFFD", false},
    {"TruncatedBeforeAscii", "\xE2\x82" "A", u"\uFFFDA", false},
    {"Latin1Byte", "caf\xE9", u"caf\uFFFD", false},
    {"Nul", "a\0b"s, u"a\0b"s, true},
};

TEST(Utf8Test, ToUtf16) {
  for (const auto& c : kFromUtf8Cases) {
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(IsValidUtf8(c.utf8), c.valid) << c.name;
  }
}

TEST(Utf8Test, ValidTextRoundTrips) {
  const std::string text = "[叠加]\r\nName=Grüße €\U0001F600\0end"s;
  EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
}

}  // namespace
}  // namespace zl::posix
