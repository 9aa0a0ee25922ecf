/*
 * Turns the bytes of a private-profile file into UTF-16 and back. DecodeIni reports the encoding
 * it settled on next to the text, and the caller passes that to EncodeIni so that the file keeps
 * its form. The Windows-1252 and UTF-16 conversions are done here, the UTF-8 ones by the helpers
 * of native_path.h. Byte-order marks are stripped on decoding and put back on encoding, so they do
 * not appear in the text.
 */
#include "posix/ini_encoding.h"

#include "posix/native_path.h"

namespace zl::posix {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined map to the
// control characters of the same value, as the system's conversion does, so that every
// byte survives a round trip.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

WString DecodeWindows1252(std::string_view bytes) {
  WString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    // Plain char may be signed; without this cast a byte such as 0xE9 could turn negative and miss
    // the range test and the table index.
    const auto byte = static_cast<unsigned char>(c);
    text += byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : char16_t{byte};
  }
  return text;
}

// ASCII and 0xA0..0xFF equal their bytes; the rest is looked up backwards in the table. U+20AC
// stands at index 0 and gives 0x80, while U+0080 is not in the table and gives '?'.
char EncodeWindows1252Unit(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (int i = 0; i < 32; ++i)
    if (kWindows1252High[i] == unit) return static_cast<char>(0x80 + i);
  return '?';
}

std::string EncodeWindows1252(WStringView text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A surrogate pair is one character, and so one '?'.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    // After the skip, text[i] is the low half of the pair, which the table lacks, so it supplies
    // the one '?'. A lone surrogate gives '?' as well.
    bytes += EncodeWindows1252Unit(text[i]);
  }
  return bytes;
}

WString DecodeUtf16(std::string_view bytes, bool bigEndian) {
  WString text;
  text.reserve(bytes.size() / 2);
  // Testing i + 1 keeps the second read inside the bytes: five bytes give two units. Little-endian
  // 41 00 becomes 0 << 8 | 0x41, which is U+0041.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  return text;
}

std::string EncodeUtf16(WStringView text, bool bigEndian) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

}  // namespace

DecodedIni DecodeIni(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LeBom)) return {DecodeUtf16(bytes.substr(2), false), IniEncoding::kUtf16Le};
  if (bytes.starts_with(kUtf16BeBom)) return {DecodeUtf16(bytes.substr(2), true), IniEncoding::kUtf16Be};
  if (bytes.starts_with(kUtf8Bom)) return {FromUtf8(bytes.substr(kUtf8Bom.size())), IniEncoding::kUtf8WithBom};
  // The marks must be tested before this, since a UTF-8 mark is itself well-formed UTF-8 and would
  // otherwise stay in the text. A pure ASCII file counts as UTF-8, so a character added later is
  // written as UTF-8.
  if (IsValidUtf8(bytes)) return {FromUtf8(bytes), IniEncoding::kUtf8};
  return {DecodeWindows1252(bytes), IniEncoding::kAnsi};
}

std::string EncodeIni(WStringView text, IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::kUtf8:
      return ToUtf8(text);
    case IniEncoding::kUtf8WithBom:
      return std::string(kUtf8Bom) + ToUtf8(text);
    case IniEncoding::kUtf16Le:
      return std::string(kUtf16LeBom) + EncodeUtf16(text, false);
    case IniEncoding::kUtf16Be:
      return std::string(kUtf16BeBom) + EncodeUtf16(text, true);
    case IniEncoding::kAnsi:
      return EncodeWindows1252(text);
  }
  return {};
}

}  // namespace zl::posix
