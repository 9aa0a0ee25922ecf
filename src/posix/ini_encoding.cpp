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
  IniEncoding encoding = IniEncoding::kAnsi;
  if (bytes.starts_with(kUtf16LeBom))
    encoding = IniEncoding::kUtf16Le;
  else if (bytes.starts_with(kUtf16BeBom))
    encoding = IniEncoding::kUtf16Be;
  else if (bytes.starts_with(kUtf8Bom))
    encoding = IniEncoding::kUtf8WithBom;
  return {DecodeIniText(bytes.substr(ByteOrderMark(encoding).size()), encoding), encoding};
}

WString DecodeIniText(std::string_view bytes, IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::kAnsi:
      return FromAnsi(bytes);
    case IniEncoding::kUtf8WithBom:
      return FromUtf8(bytes);
    case IniEncoding::kUtf16Le:
      return DecodeUtf16(bytes, false);
    case IniEncoding::kUtf16Be:
      return DecodeUtf16(bytes, true);
  }
  return {};
}

std::string_view ByteOrderMark(IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::kAnsi:
      return {};
    case IniEncoding::kUtf8WithBom:
      return kUtf8Bom;
    case IniEncoding::kUtf16Le:
      return kUtf16LeBom;
    case IniEncoding::kUtf16Be:
      return kUtf16BeBom;
  }
  return {};
}

std::string EncodeIniText(WStringView text, IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::kAnsi:
      return ToAnsi(text);
    case IniEncoding::kUtf8WithBom:
      return ToUtf8(text);
    case IniEncoding::kUtf16Le:
      return EncodeUtf16(text, false);
    case IniEncoding::kUtf16Be:
      return EncodeUtf16(text, true);
  }
  return {};
}

}  // namespace zl::posix
