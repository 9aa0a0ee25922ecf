#include "posix/ini_encoding.h"

#include "posix/ansi_code_page.h"
#include "posix/native_path.h"

namespace zl::posix {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

WString DecodeUtf16(std::string_view bytes, bool bigEndian) {
  WString text;
  text.reserve(bytes.size() / 2);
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
  return {FromAnsi(bytes), IniEncoding::kAnsi};
}

std::string EncodeIni(WStringView text, IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::kAnsi:
      return ToAnsi(text);
    case IniEncoding::kUtf8WithBom:
      return std::string(kUtf8Bom) + ToUtf8(text);
    case IniEncoding::kUtf16Le:
      return std::string(kUtf16LeBom) + EncodeUtf16(text, false);
    case IniEncoding::kUtf16Be:
      return std::string(kUtf16BeBom) + EncodeUtf16(text, true);
  }
  return {};
}

}  // namespace zl::posix
