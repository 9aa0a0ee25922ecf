// Texts the colour settings read from files: a profile's description from its 'desc' tag
// (version 2 ASCII and version 4 multi-language forms, damaged ones) and the byte tables of
// the user colour settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour/profile_description.h"
#include "colour/user_colour.h"
#include "test_text.h"

namespace zl {
namespace {

using testing::U8;

void Put32(std::vector<BYTE>& bytes, std::size_t at, DWORD value) {
  if (bytes.size() < at + 4) bytes.resize(at + 4);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(value >> (24 - 8 * i));
}

// A version 2 'desc' element: its ASCII count as given and the text bytes that follow.
std::vector<BYTE> AsciiElement(const std::string& text, DWORD count) {
  std::vector<BYTE> element;
  Put32(element, 0, 0x64657363);
  Put32(element, 8, count);
  element.insert(element.end(), text.begin(), text.end());
  return element;
}

struct Record {
  std::string language;  // four characters: language and country
  std::u16string text;
  DWORD lengthOverride = 0;  // non-zero: the byte length the record claims
  DWORD offsetOverride = 0;
};

// A version 4 'mluc' element with its records' texts after the record table.
std::vector<BYTE> MultiLanguageElement(const std::vector<Record>& records, DWORD claimedRecords = 0) {
  std::vector<BYTE> element;
  Put32(element, 0, 0x6D6C7563);
  Put32(element, 8, claimedRecords != 0 ? claimedRecords : static_cast<DWORD>(records.size()));
  Put32(element, 12, 12);
  std::size_t textAt = 16 + 12 * records.size();
  std::vector<BYTE> texts;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t at = 16 + 12 * i;
    element.resize(at + 12);
    for (int k = 0; k < 4; ++k) element[at + k] = static_cast<BYTE>(records[i].language[k]);
    const auto length = static_cast<DWORD>(records[i].text.size() * 2);
    Put32(element, at + 4, records[i].lengthOverride != 0 ? records[i].lengthOverride : length);
    Put32(element, at + 8,
          records[i].offsetOverride != 0 ? records[i].offsetOverride : static_cast<DWORD>(textAt + texts.size()));
    for (const char16_t unit : records[i].text) {
      texts.push_back(static_cast<BYTE>(unit >> 8));
      texts.push_back(static_cast<BYTE>(unit & 0xFF));
    }
  }
  element.insert(element.end(), texts.begin(), texts.end());
  return element;
}

TEST(ProfileDescription, ReadsBothFormsAndNeverPastTheElement) {
  const struct {
    const char* description;
    std::vector<BYTE> element;
    std::string expected;
  } cases[] = {
      {"version 2 text", AsciiElement(std::string("sRGB IEC61966-2.1\0junk", 22), 22), "sRGB IEC61966-2.1"},
      {"a count past the element", AsciiElement("short", 4000), "short"},
      {"an empty text", AsciiElement(std::string(1, '\0'), 1), ""},
      {"a text longer than the field", AsciiElement(std::string(300, 'x'), 300), std::string(255, 'x')},
      {"version 4, English only", MultiLanguageElement({{"enUS", u"Printer CMYK"}}), "Printer CMYK"},
      {"version 4 prefers Chinese (China)",
       MultiLanguageElement({{"deDE", u"Drucker"}, {"enUS", u"Printer"}, {"zhCN", u"打印机"}}), "打印机"},
      {"version 4 prefers English to others", MultiLanguageElement({{"frFR", u"Imprimante"}, {"enGB", u"Printer"}}),
       "Printer"},
      {"version 4 takes the first otherwise", MultiLanguageElement({{"frFR", u"Imprimante"}, {"deDE", u"Drucker"}}),
       "Imprimante"},
      {"a record whose text runs past the element", MultiLanguageElement({{"enUS", u"abc", 4000}}), ""},
      {"a record whose offset is past the element", MultiLanguageElement({{"enUS", u"abc", 0, 0xFFFFFFF0}}), ""},
      {"more records claimed than the element holds", MultiLanguageElement({{"enUS", u"one"}}, 1000000), "one"},
      {"an unknown type", {'t', 'e', 'x', 't', 0, 0, 0, 0, 'a', 'b'}, ""},
      {"a truncated element", {'d', 'e', 's'}, ""},
      {"an empty element", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(U8(DescriptionFromElement(c.element)), c.expected);
  }
}

TEST(DecodeHexBytes, DecodesDigitPairsByTheirRules) {
  const struct {
    const char16_t* text;
    std::vector<BYTE> bytes;
  } cases[] = {
      {u"0a1B2", {0x0A, 0x1B}},  // a lone high digit at the end is dropped
      {u"0G12", {0x00, 0x12}},   // a pair with no low digit gives its high digit alone
      {u"G0", {}},               // no digit where a pair starts ends decoding
      {u"", {}},
      {u"ff00Ff", {0xFF, 0x00, 0xFF}},
      {u"12 34", {0x12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    BYTE bytes[8] = {};
    const std::size_t count = DecodeHexBytes(c.text, bytes, sizeof bytes);
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + count), c.bytes);
  }
}

TEST(DecodeHexBytes, StopsAtTheCapacity) {
  const std::u16string text(2 * 300, u'7');
  std::vector<BYTE> bytes(kUserTableBytes + 1, 0);
  EXPECT_EQ(DecodeHexBytes(text, bytes.data(), kUserTableBytes), kUserTableBytes);
  EXPECT_EQ(bytes[kUserTableBytes - 1], 0x77);
  EXPECT_EQ(bytes[kUserTableBytes], 0) << "nothing is written past the capacity";
}

}  // namespace
}  // namespace zl
