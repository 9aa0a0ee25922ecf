/*
 * Holds a table of INI files together with the calls made on them through Profile() and the
 * answers these must give. A case has a name, the file's starting bytes and a list of steps. A
 * step pairs a description with a function that takes the file's path and returns its answer as
 * text, and with the text expected, so strings, numbers, write results and raw bytes are all
 * compared alike. Small builder functions make the steps. The steps of a case work on one file in
 * order: a write changes what the steps after it read.
 */
#include "profile_cases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/platform.h"
#include "test_text.h"

namespace zl::testing {
namespace {

using namespace std::string_literals;

// No file in the table contains this text, so seeing it, whole or cut short, shows that the call
// fell back to its default.
constexpr const WCHAR* kDefault = u"dflt";

// A null name and an empty one mean different things to the profile calls, so they are shown
// differently: "(null)" and "[]". The brackets also make blanks around a name visible.
std::string Shown(const WCHAR* name) {
  if (name == nullptr) return "(null)";
  std::string shown = "[";
  shown += U8(name);
  shown += ']';
  return shown;
}

// The units the call returned, its NULs shown as '|', and a note when no terminator
// follows them inside the buffer.
std::string StringAnswer(const std::vector<WCHAR>& buffer, DWORD returned, DWORD capacity) {
  // This check comes first because a larger count would make the lines below read past the buffer.
  if (returned > capacity) return "returned " + std::to_string(returned) + " past capacity";
  // The text is built from the returned length and not up to the first NUL, since a list of names
  // has NULs between its entries.
  WString text(buffer.data(), returned);
  for (WCHAR& unit : text)
    if (unit == 0) unit = u'|';
  std::string answer = U8(text);
  // The caller's buffer has one unit more than the capacity, so this index exists even when
  // returned equals capacity. In that case no room was left for a terminator inside the capacity,
  // whatever the extra unit holds.
  if (returned == capacity || buffer[returned] != 0) answer += " (unterminated)";
  return answer;
}

// A null section asks for the section names and a null key for a section's keys. A value cut short
// fills capacity - 1 units, so abcdef at capacity 4 gives abc. A list cut short fills capacity -
// 2, as it ends in two NULs: Alpha and Beta give "Alpha|Beta" at 12 and the full "Alpha|Beta|" at
// 13. The step copies the name pointers and not their text, so they must outlive the table, as
// literals do.
ProfileStep GetString(const WCHAR* section, const WCHAR* key, DWORD capacity, std::string expected,
                      const WCHAR* fallback = kDefault) {
  return {"GetString " + Shown(section) + " " + Shown(key) + " capacity " + std::to_string(capacity),
          [=](const WCHAR* file) {
            // The filler is not NUL, so a terminator the call forgot to write is noticed. The call
            // is told only capacity, without the extra unit.
            std::vector<WCHAR> buffer(capacity + 1, u'#');
            const DWORD returned = Profile().ReadString(section, key, fallback, buffer.data(), capacity, file);
            return StringAnswer(buffer, returned, capacity);
          },
          std::move(expected)};
}

// 64 units leave room for the values read this way, so truncation plays no part in these steps.
ProfileStep Get(const WCHAR* section, const WCHAR* key, std::string expected) {
  return GetString(section, key, 64, std::move(expected));
}

// The fallback is signed but the answer is not, so a default of -2 comes back as 4294967294.
ProfileStep GetInt(const WCHAR* section, const WCHAR* key, INT fallback, UINT expected) {
  return {"GetInt " + Shown(section) + " " + Shown(key) + " default " + std::to_string(fallback),
          [=](const WCHAR* file) { return std::to_string(Profile().ReadInt(section, key, fallback, file)); },
          std::to_string(expected)};
}

// A null value deletes the key and a null key deletes the whole section. Only the first of several
// equal keys is affected: with K=1 and K=2, writing 3 and then deleting K leaves 2 to be read.
ProfileStep Write(const WCHAR* section, const WCHAR* key, const WCHAR* value) {
  return {"Write " + Shown(section) + " " + Shown(key) + " " + Shown(value),
          [=](const WCHAR* file) {
            return std::string(Profile().WriteString(section, key, value, file) ? "written" : "failed");
          },
          "written"};
}

// entries: the list's strings, each ended by a NUL; the list's own last NUL is added.
ProfileStep WriteSection(const WCHAR* section, std::u16string entries) {
  // The conversion keeps the NULs between the entries; they are then shown as bars so that the
  // description stays readable.
  std::string shown = U8(entries);
  std::replace(shown.begin(), shown.end(), '\0', '|');
  return {"WriteSection " + Shown(section) + " " + shown,
          [=](const WCHAR* file) {
            // c_str() supplies the NUL that closes the list. The step owns its copy of the
            // entries, unlike the section name. Entries without an equals sign are dropped, and
            // the first sign splits the rest, so "B= a=b" stores a=b. An empty list clears an
            // existing section but creates no new one. A null list deletes the section; this
            // builder cannot pass one, so that case spells out its step in the table.
            return std::string(Profile().WriteSection(section, entries.c_str(), file) ? "written" : "failed");
          },
          "written"};
}

ProfileStep Bytes(std::string expected) {
  return {"the file's bytes",
          [](const WCHAR* file) {
            // Binary mode keeps carriage returns, which the expected bytes include. A file that
            // cannot be opened gives an empty string, so this step does not tell a missing file
            // from an empty one.
            std::ifstream in(std::filesystem::path(std::u16string(file)), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
          },
          std::move(expected)};
}

// Puts the byte order mark in front and then writes the units in the order asked for, whatever the
// host's own order. The bracket U+005B becomes 5B 00 in little-endian and 00 5B in big-endian.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// [S] and [s] are the same name, and only the first section answers: L, which stands in the
// second, reads as missing, and so does K once it is deleted from the first. When the whole first
// section is deleted, the second takes its place and K reads 2.
const std::string kDuplicates = "[S]\r\nK=1\r\n[T]\r\nK=t\r\n[s]\r\nK=2\r\nL=3\r\n";
// The note and the blank line belong to [S]. Replacing that section's keys removes both, as the
// expected bytes show.
const std::string kTwoSections = "[S]\r\nK=1\r\n; note\r\nL=2\r\n\r\n[T]\r\nM=3\r\n";
// Reading stops at the first character that does not fit, so 12abc gives 12. The hex prefix counts
// only with a small x: 0x1A is 26, but 0X1a stops after the zero and gives 0. A lone 0x also gives
// 0, while a blank or empty value gives the default 9. Results wrap at 32 bits: 4294967297 is 2^32
// + 1 and gives 1, and -0x10 gives 0xFFFFFFF0.
const std::string kIntegers =
    "[N]\r\nHex=0x1A\r\nHexUpper=0X1a\r\nTail=12abc\r\nNegative=-5\r\nBlank=   \r\nPadded=  42 \r\n"
    "Octal=0o17\r\nBinary=0b101\r\nQuoted=\"7\"\r\nPlus=+3\r\nWraps=4294967297\r\nNegativeHex=-0x10\r\n"
    "Prefix=0x\r\nEmpty=\r\n";

}  // namespace

// GoogleTest finds this by argument lookup and prints the case's name in its messages in place of
// the raw contents.
void PrintTo(const ProfileCase& profileCase, std::ostream* out) { *out << profileCase.name; }

// Files without a byte order mark are read and written in code page 936, even when their bytes
// would be valid UTF-8: the six bytes of two UTF-8 characters then read as three others. A
// character the code page lacks is written as a question mark, so U+0E01 followed by x is stored
// as ?x. Files with a mark keep their encoding and the mark when written.
const std::vector<ProfileCase>& ProfileCases() {
  // The table is built on the first call and lives until the program ends, so references to its
  // cases stay valid. Expected bytes matter where a read could not tell the difference, such as
  // where a new key is put: at the end of its section's keys, and a new section at the end of the
  // file.
  static const std::vector<ProfileCase> cases = {
      {"PlainValue", "[S]\r\nK=v\r\n", {Get(u"S", u"K", "v"), Get(u"s", u"k", "v"), Get(u"S", u"X", "dflt")}},
      {"MissingFile", "", {Get(u"S", u"K", "dflt"), GetInt(u"S", u"K", 7, 7), GetString(nullptr, nullptr, 64, "")}},
      {"SurroundingBlanks",
       "  [ S ]  \r\n\t K \t=\t v w  \t\r\n",
       {Get(u"S", u"K", "v w"), Get(u" S ", u"\tK ", "v w")}},
      {"Quotes",
       "[S]\r\nA=\"  x  \"\r\nB='y'\r\nC=\"z'\r\nD=\"\r\nE=\"\"\r\nF= \"q\" \r\n",
       {Get(u"S", u"A", "  x  "), Get(u"S", u"B", "y"), Get(u"S", u"C", "\"z'"), Get(u"S", u"D", "\""),
        Get(u"S", u"E", ""), Get(u"S", u"F", "q")}},
      {"ValueShapes",
       "[S]\r\nEmpty=\r\nBlank=   \r\nEquals=a=b\r\nNoEquals\r\nInner=a  b\r\n",
       {Get(u"S", u"Empty", ""), Get(u"S", u"Blank", ""), Get(u"S", u"Equals", "a=b"), Get(u"S", u"NoEquals", "dflt"),
        Get(u"S", u"Inner", "a  b"), GetString(u"S", nullptr, 64, "Empty|Blank|Equals|Inner|")}},
      {"CapacityTruncation",
       "[S]\r\nK=abcdef\r\nQ=\"abcdef\"\r\n",
       {GetString(u"S", u"K", 4, "abc"), GetString(u"S", u"K", 6, "abcde"), GetString(u"S", u"K", 7, "abcdef"),
        GetString(u"S", u"K", 1, ""), GetString(u"S", u"Q", 4, "abc"), GetString(u"S", u"X", 3, "df"),
        GetString(u"S", u"X", 64, "ab", u"ab  ")}},
      {"DuplicateSections",
       kDuplicates,
       {Get(u"S", u"K", "1"), Get(u"S", u"L", "dflt"), GetString(nullptr, nullptr, 64, "S|T|s|"),
        GetString(u"S", nullptr, 64, "K|")}},
      {"WriteToDuplicateSections",
       kDuplicates,
       {Write(u"S", u"L", u"new"), Get(u"S", u"L", "new"), Write(u"S", u"K", nullptr), Get(u"S", u"K", "dflt")}},
      {"DeleteDuplicateSections",
       kDuplicates,
       {Write(u"s", nullptr, nullptr), Get(u"S", u"K", "2"), Get(u"S", u"L", "3"),
        GetString(nullptr, nullptr, 64, "T|s|")}},
      {"SectionNameWithBracket",
       "[a]b]\r\nK=1\r\n[c] ; note\r\nK=2\r\n",
       {Get(u"a]b", u"K", "1"), Get(u"a", u"K", "dflt"), Get(u"c", u"K", "2"),
        GetString(nullptr, nullptr, 64, "a]b|c|")}},
      {"KeysBeforeFirstSection",
       "K=0\r\n[S]\r\nK=1\r\n",
       {Get(u"", u"K", "0"), Get(u"S", u"K", "1"), GetString(nullptr, nullptr, 64, "S|")}},
      {"SemicolonLines",
       "[S]\r\n;K=1\r\n  ; J=2\r\nK=3\r\n",
       {Get(u"S", u"K", "3"), Get(u"S", u";K", "1"), Get(u"S", u"; J", "2"), GetString(u"S", nullptr, 64, "K|")}},
      {"ListTruncation",
       "[Alpha]\r\nKey1=1\r\nKey2=2\r\n[Beta]\r\n",
       {GetString(nullptr, nullptr, 5, "Alp"), GetString(nullptr, nullptr, 8, "Alpha|"),
        GetString(nullptr, nullptr, 12, "Alpha|Beta"), GetString(nullptr, nullptr, 13, "Alpha|Beta|"),
        GetString(u"Alpha", nullptr, 4, "Ke"), GetString(u"Alpha", nullptr, 7, "Key1|"),
        GetString(u"Alpha", nullptr, 8, "Key1|K"), GetString(u"Alpha", nullptr, 11, "Key1|Key2"),
        GetString(u"Alpha", nullptr, 12, "Key1|Key2|"), GetString(u"Beta", nullptr, 4, "dfl"),
        GetString(u"Gamma", nullptr, 4, "dfl")}},
      {"Integers",
       kIntegers,
       {GetInt(u"N", u"Hex", 9, 26), GetInt(u"N", u"HexUpper", 9, 0), GetInt(u"N", u"Tail", 9, 12),
        GetInt(u"N", u"Negative", 9, static_cast<UINT>(-5)), GetInt(u"N", u"Blank", 9, 9),
        GetInt(u"N", u"Padded", 9, 42), GetInt(u"N", u"Octal", 9, 15), GetInt(u"N", u"Binary", 9, 5),
        GetInt(u"N", u"Quoted", 9, 7), GetInt(u"N", u"Plus", 9, 3), GetInt(u"N", u"Wraps", 9, 1),
        GetInt(u"N", u"NegativeHex", 9, 0xFFFFFFF0u), GetInt(u"N", u"Prefix", 9, 0), GetInt(u"N", u"Empty", 9, 9),
        GetInt(u"N", u"Missing", -2, static_cast<UINT>(-2))}},
      {"Utf16LittleEndian",
       Utf16(u"[Grüße]\r\nK=€ 5\r\n", false),
       {Get(u"grüße", u"k", "€ 5"), Write(u"Grüße", u"K", u"Ω"), Bytes(Utf16(u"[Grüße]\r\nK=Ω\r\n", false))}},
      {"Utf16BigEndian",
       Utf16(u"[Grüße]\r\nK=€ 5\r\n", true),
       {Get(u"grüße", u"k", "€ 5"), Write(u"Grüße", u"K", u"Ω"), Bytes(Utf16(u"[Grüße]\r\nK=Ω\r\n", true))}},
      {"Utf8ByteOrderMark",
       "\xEF\xBB\xBF[S]\r\nK=v\r\n",
       {Get(u"S", u"K", "v"), Write(u"S", u"K", u"w"), Bytes("\xEF\xBB\xBF[S]\r\nK=w\r\n")}},
      // 办公 (office) and 打印机 (printer) in code page 936, and the same words in UTF-8.
      {"AnsiNames",
       "[\xB0\xEC\xB9\xAB]\r\n\xB4\xF2\xD3\xA1\xBB\xFA=\xB0\xEC\xB9\xAB \x80\r\n",
       {Get(u"办公", u"打印机", "办公 €"), GetString(nullptr, nullptr, 64, "办公|"),
        GetString(u"办公", nullptr, 64, "打印机|")}},
      {"AnsiWrite",
       "[\xB0\xEC\xB9\xAB]\r\nK=v\r\n",
       {Write(u"办公", u"打印机", u"叠加 é"), Write(u"S", u"K", u"\u0E01x"), Get(u"S", u"K", "?x"),
        Bytes("[\xB0\xEC\xB9\xAB]\r\nK=v\r\n\xB4\xF2\xD3\xA1\xBB\xFA=\xB5\xFE\xBC\xD3 \xA8\xA6\r\n[S]\r\nK=?x\r\n")}},
      {"AnsiWriteCreatesFile",
       "",
       {Write(u"叠加", u"名称", u"所有页"),
        Bytes("[\xB5\xFE\xBC\xD3]\r\n\xC3\xFB\xB3\xC6=\xCB\xF9\xD3\xD0\xD2\xB3\r\n")}},
      {"Utf8WithoutMarkIsAnsi",
       "[S]\r\nK=\xE5\x8F\xA0\xE5\x8A\xA0\r\n[\xE5\x8A\xA0\xE5\x8F\xA0]\r\nL=1\r\n",
       {Get(u"S", u"K", "鍙犲姞"), Get(u"叠加", u"L", "dflt"), Write(u"S", u"M", u"叠"),
        Bytes("[S]\r\nK=\xE5\x8F\xA0\xE5\x8A\xA0\r\nM=\xB5\xFE\r\n[\xE5\x8A\xA0\xE5\x8F\xA0]\r\nL=1\r\n")}},
      {"AnsiBadPairs",
       "[S]\r\nK=\x81 a\xFF\xFE\xFE\r\nL=b\x81",
       {Get(u"S", u"K", "?a\uF8F5\uE4C5"), Get(u"S", u"L", "b?")}},
      {"LoneCarriageReturns", "[S]\rK=v\rL=w\r", {Get(u"S", u"K", "v"), Get(u"S", u"L", "w")}},
      {"CarriageReturnsBeforeLineFeed", "[S]\r\r\nK=v\r\r\nL=w\r\r\n", {Get(u"S", u"K", "v"), Get(u"S", u"L", "w")}},
      {"LastLineEndsInCarriageReturn", "[S]\r\nK=v\r", {Get(u"S", u"K", "v")}},
      {"WriteAmongLoneCarriageReturns",
       "[S]\rK=v\rL=w\r[T]\rM=x",
       {Write(u"S", u"K", u"new"), Get(u"S", u"K", "new"), Get(u"S", u"L", "w"), Get(u"T", u"M", "x"),
        Write(u"T", u"N", u"y"), Get(u"T", u"M", "x"), Get(u"T", u"N", "y")}},
      {"DuplicateKeys",
       "[S]\r\nK=1\r\nK=2\r\n",
       {Get(u"S", u"K", "1"), GetString(u"S", nullptr, 64, "K|K|"), Write(u"S", u"K", u"3"), Get(u"S", u"K", "3"),
        Write(u"S", u"K", nullptr), Get(u"S", u"K", "2")}},
      {"UnclosedHeader",
       "[S]\r\n[T\r\nK=v\r\n[]\r\nE=e\r\n",
       {Get(u"S", u"K", "v"), Get(u"T", u"K", "dflt"), Get(u"", u"E", "dflt"), GetString(nullptr, nullptr, 64, "S|")}},
      {"WriteCreatesFile", "", {Write(u"S", u"K", u"v"), Bytes("[S]\r\nK=v\r\n")}},
      {"WriteAddsKeyAndSection",
       "[S]\r\nK=v\r\n",
       {Write(u"S", u"L", u"w"), Write(u"T", u"M", u"x"), Bytes("[S]\r\nK=v\r\nL=w\r\n[T]\r\nM=x\r\n")}},
      {"WriteTrimsNames",
       "[S]\r\nK=v\r\n",
       {Write(u" S ", u" K ", u"  w  "), Get(u"S", u"K", "w"), Write(u"S", u"L", u"\"q\""), Get(u"S", u"L", "q")}},
      {"WriteSectionReplacesKeys",
       kTwoSections,
       {WriteSection(u"s", u"A=x\0B= a=b\0NoEquals\0C=\0"s), Get(u"S", u"K", "dflt"), Get(u"S", u"B", "a=b"),
        GetString(u"S", nullptr, 64, "A|B|C|"), Get(u"T", u"M", "3"),
        Bytes("[S]\r\nA=x\r\nB=a=b\r\nC=\r\n[T]\r\nM=3\r\n")}},
      {"WriteSectionRepeatedKeys",
       kTwoSections,
       {WriteSection(u"T", u"M=1\0M=2\0"s), Get(u"T", u"M", "1"), GetString(u"T", nullptr, 64, "M|M|")}},
      {"WriteSectionEmptyList",
       kTwoSections,
       {WriteSection(u"S", u""s), GetString(u"S", nullptr, 64, "dflt"), GetString(nullptr, nullptr, 64, "S|T|"),
        WriteSection(u"U", u""s), GetString(nullptr, nullptr, 64, "S|T|")}},
      {"WriteSectionNullListDeletes",
       kTwoSections,
       {{"WriteSection [S] (null)",
         [](const WCHAR*
                file) { return std::string(Profile().WriteSection(u"S", nullptr, file) ? "written" : "failed"); },
         "written"},
        Bytes("[T]\r\nM=3\r\n")}},
      {"WriteSectionCreatesFileAndSection",
       "",
       {WriteSection(u"S", u""s), Bytes(""), WriteSection(u"S", u"K=v\0"s), WriteSection(u"T", u"M=w\0"s),
        Bytes("[S]\r\nK=v\r\n[T]\r\nM=w\r\n")}},
      {"WriteSectionToDuplicateSections",
       kDuplicates,
       {WriteSection(u"s", u"K=9\0"s), Get(u"S", u"K", "9"), Get(u"S", u"L", "dflt"), Get(u"T", u"K", "t"),
        GetString(nullptr, nullptr, 64, "S|T|s|")}},
      {"WriteSectionAnsi",
       "[\xB0\xEC\xB9\xAB]\r\nK=v\r\n",
       {WriteSection(u"办公", u"打印机=叠加 é\0"s), Get(u"办公", u"打印机", "叠加 é"),
        Bytes("[\xB0\xEC\xB9\xAB]\r\n\xB4\xF2\xD3\xA1\xBB\xFA=\xB5\xFE\xBC\xD3 \xA8\xA6\r\n")}},
      {"WriteDeletes",
       "[S]\r\nK=v\r\nL=w\r\n[T]\r\nM=x\r\n",
       {Write(u"S", u"K", nullptr), Get(u"S", u"K", "dflt"), Get(u"S", u"L", "w"), Write(u"T", nullptr, nullptr),
        Get(u"T", u"M", "dflt"), Bytes("[S]\r\nL=w\r\n")}},
  };
  return cases;
}

}  // namespace zl::testing
