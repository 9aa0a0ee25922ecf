// The stand-ins' ANSI code page: code page 936 as the system converts it, and 1252 when
// the setting asks for it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "posix/ansi_code_page.h"
#include "test_text.h"

namespace zl::posix {
namespace {

struct AnsiCase {
  const char* name;
  unsigned codePage;
  std::string bytes;
  WString text;
};

// Both ways: the bytes decode to the text and the text encodes to the bytes.
const AnsiCase kRoundTrips[] = {
    {"Ascii", 936, "Model 42, A4", u"Model 42, A4"},
    {"Chinese", 936, "\xB0\xEC\xB9\xAB \xB4\xF2\xD3\xA1\xBB\xFA", u"办公 打印机"},
    {"LatinInGbk", 936, "\xA8\xA6", u"é"},
    {"EuroIsOneByte", 936, "\x80", u"€"},
    {"LastByteIsPrivateUse", 936, "\xFF", u"\uF8F5"},
    {"UserDefinedAreas", 936, "\xAA\xA1\xFE\xFE\xA1\x40", u"\uE000\uE4C5\uE4C6"},
    {"GbkExtension", 936, "\x81\x40", u"\u4E02"},
    {"WesternHighBytes", 1252, "caf\xE9 \x80", u"café €"},
    {"WesternUndefinedBytesStandForThemselves", 1252, "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
};

TEST(AnsiCodePage, ConvertsBothWays) {
  for (const AnsiCase& c : kRoundTrips) {
    EXPECT_EQ(FromAnsi(c.bytes, c.codePage), c.text) << c.name;
    EXPECT_EQ(ToAnsi(c.text, c.codePage), c.bytes) << c.name;
  }
}

TEST(AnsiCodePage, BytesThatMakeNoCharacterBecomeQuestionMarks) {
  const AnsiCase cases[] = {
      // The lead byte takes the byte after it, even a line break, into its '?'.
      {"LeadByteWithoutSecond", 936, "a\x81 b\x81\nc", u"a?b?c"},
      {"LeadByteAtTheEnd", 936, "ab\x81", u"ab?"},
      {"SecondByteBelowItsRange", 936, "\xA1\x39x", u"?x"},
  };
  for (const AnsiCase& c : cases) EXPECT_EQ(FromAnsi(c.bytes, c.codePage), c.text) << c.name;
}

TEST(AnsiCodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
  const AnsiCase cases[] = {
      {"ThaiIn936", 936, "?", u"\u0E01"},
      {"OneMarkForASurrogatePair", 936, "a?b", u"a\U0001F600b"},
      {"LoneSurrogate", 936, "?", u"\xD800"},
      {"ChineseIn1252", 1252, "??", u"办公"},
      {"OneMarkForASurrogatePairIn1252", 1252, "?", u"\U0001F600"},
  };
  for (const AnsiCase& c : cases) EXPECT_EQ(ToAnsi(c.text, c.codePage), c.bytes) << c.name;
}

TEST(AnsiCodePage, SettingNamesTheCodePage) {
  const char* before = std::getenv(kAnsiCodePageVariable);
  const std::string kept = before != nullptr ? before : "";
  const struct {
    const char* setting;
    std::optional<unsigned> codePage;
  } cases[] = {{"", 936}, {"936", 936}, {"1252", 1252}, {"65001", std::nullopt}, {"gbk", std::nullopt}};
  for (const auto& c : cases) {
    setenv(kAnsiCodePageVariable, c.setting, 1);
    EXPECT_EQ(ConfiguredAnsiCodePage(), c.codePage) << c.setting;
  }
  unsetenv(kAnsiCodePageVariable);
  EXPECT_EQ(ConfiguredAnsiCodePage(), 936u);
  if (before != nullptr) setenv(kAnsiCodePageVariable, kept.c_str(), 1);
}

}  // namespace
}  // namespace zl::posix
