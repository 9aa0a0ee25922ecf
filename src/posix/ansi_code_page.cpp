/*
 * Converts text between UTF-16 and code page 1252, by a small table, or 936, one character at a
 * time through iconv. A code page argument other than 1252 is treated as 936. Input without a
 * counterpart becomes a question mark instead of an error. For 936 the GBK converter is asked
 * first, and GB 18030 only fills in private-use characters that GBK lacks.
 */
#include "posix/ansi_code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>

namespace zl::posix {
namespace {

constexpr unsigned kSimplifiedChinese = 936;
constexpr unsigned kWestern = 1252;

// Windows-1252 bytes 0x80..0x9F; the five the code page leaves undefined stand for
// themselves.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Code page 936 maps its last byte, which starts no character, to this private-use one.
constexpr char16_t kByteFF = 0xF8F5;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsPrivateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

// One iconv conversion, closed by its owner.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // iconv_open reports failure as -1 cast to the handle type, not as null.
  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of in, or nothing: false when any of it cannot be converted.
  bool Convert(std::string_view in, std::string& out) {
    if (!valid()) return false;
    // Returns the descriptor to its initial state, since converters are reused and an earlier
    // failure may have stopped midway.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    out.clear();
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, sizeof buffer - outLeft);
      // E2BIG only means the 16-byte buffer is full: its contents are already appended and iconv
      // has advanced inPtr and inLeft, so the loop goes on. Invalid or cut-off input ends the
      // conversion.
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t handle_;
};

// The view borrows the caller's units in the host's byte order, which matches the UTF-16LE
// converters on a little-endian machine.
std::string_view UnitBytes(const char16_t* units, std::size_t count) {
  return {reinterpret_cast<const char*>(units), count * sizeof(char16_t)};
}

// Joins the low byte first whatever the host's order: AC 20 becomes U+20AC.
WString Units(const std::string& bytes) {
  WString text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return text;
}

// The character of one of code page 936's byte pairs: the GBK table, and for the pairs
// that table leaves out, the private-use characters Windows gives the user-defined areas
// (GB 18030 keeps the same ones). Nothing when the pair makes no character.
std::optional<WString> DecodePair(std::string_view pair) {
  // An iconv descriptor carries state and must not be used by two threads at once, so each thread
  // opens its own pair and keeps it.
  thread_local Converter gbk("UTF-16LE", "CP936"), gb18030("UTF-16LE", "GB18030");
  std::string out;
  if (gbk.Convert(pair, out)) return Units(out);
  // GB 18030 covers more than code page 936, so its answer counts only when it is a single
  // private-use unit; other characters would be ones that 936 does not have.
  if (gb18030.Convert(pair, out) && out.size() == 2) {
    WString text = Units(out);
    if (IsPrivateUse(text[0])) return text;
  }
  return std::nullopt;
}

WString DecodeChinese(std::string_view bytes) {
  WString text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      text += char16_t{byte};
    } else if (byte == 0x80) {
      text += u'\u20AC';
    } else if (byte == 0xFF) {
      text += kByteFF;
    } else if (i + 1 == bytes.size()) {
      text += u'?';
    } else {
      const std::optional<WString> character = DecodePair(bytes.substr(i, 2));
      text += character ? *character : WString(u"?");
      // The second byte is used up even when the pair makes no character: 81 20 41 gives "?A",
      // with no space between.
      ++i;
    }
  }
  return text;
}

std::string EncodeChinese(WStringView text) {
  thread_local Converter gbk("CP936", "UTF-16LE"), gb18030("GB18030", "UTF-16LE");
  std::string bytes, out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
    } else if (unit == kByteFF) {
      bytes += '\xFF';
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Code page 936 has nothing beyond U+FFFF, so both halves are consumed for one question
      // mark. A lone surrogate fails in the converters below and also gives one.
      bytes += '?';
      ++i;
    } else if (gbk.Convert(UnitBytes(&unit, 1), out) ||
               (IsPrivateUse(unit) && gb18030.Convert(UnitBytes(&unit, 1), out) && out.size() == 2)) {
      // The bytes from GB 18030 are taken only when there are two, because its four-byte codes do
      // not exist in code page 936.
      bytes += out;
    } else {
      bytes += '?';
    }
  }
  return bytes;
}

WString DecodeWestern(std::string_view bytes) {
  WString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Only 80 to 9F need the table; elsewhere the byte is the character's own value. Thus 0x99
    // reads entry 25, U+2122, while 0xE9 becomes U+00E9.
    text += byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : char16_t{byte};
  }
  return text;
}

char EncodeWesternUnit(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  // Searches the decoding table backwards, so both directions stay in step: U+2122 is found at
  // index 25 and gives 0x99. The undefined bytes are entries too, so U+0081 returns to 0x81.
  for (int i = 0; i < 32; ++i)
    if (kWindows1252High[i] == unit) return static_cast<char>(0x80 + i);
  return '?';
}

std::string EncodeWestern(WStringView text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the high half of a pair; the low half is in no range or table entry and yields the
    // pair's single question mark.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    bytes += EncodeWesternUnit(text[i]);
  }
  return bytes;
}

}  // namespace

std::optional<unsigned> ConfiguredAnsiCodePage() {
  const char* setting = std::getenv(kAnsiCodePageVariable);
  if (setting == nullptr || *setting == 0) return kSimplifiedChinese;
  const std::string_view named(setting);
  // The match is exact, so a spelling such as "0936" counts as a code page that is not available.
  if (named == "936") return kSimplifiedChinese;
  if (named == "1252") return kWestern;
  return std::nullopt;
}

unsigned AnsiCodePage() {
  // The static keeps the first result for the life of the process, so later changes to the
  // environment variable have no effect.
  static const unsigned codePage = ConfiguredAnsiCodePage().value_or(kSimplifiedChinese);
  return codePage;
}

std::string ToAnsi(WStringView text, unsigned codePage) {
  return codePage == kWestern ? EncodeWestern(text) : EncodeChinese(text);
}

WString FromAnsi(std::string_view bytes, unsigned codePage) {
  return codePage == kWestern ? DecodeWestern(bytes) : DecodeChinese(bytes);
}

}  // namespace zl::posix
