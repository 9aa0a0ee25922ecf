#include "posix/ini_encoding.h"

#include <algorithm>
#include <iterator>

#include "posix/ansi_code_page.h"
#include "posix/native_path.h"

namespace zl::posix {
namespace {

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

// An encoding's byte-order mark and conversions.
struct Codec {
  IniEncoding encoding;
  std::string_view byteOrderMark;
  WString (*decode)(std::string_view bytes);
  std::string (*encode)(WStringView text);
};

// In the order the marks are looked for: the ANSI code page, without one, comes last.
constexpr Codec kCodecs[] = {
    {IniEncoding::kUtf16Le, "\xFF\xFE", [](std::string_view bytes) { return DecodeUtf16(bytes, false); },
     [](WStringView text) { return EncodeUtf16(text, false); }},
    {IniEncoding::kUtf16Be, "\xFE\xFF", [](std::string_view bytes) { return DecodeUtf16(bytes, true); },
     [](WStringView text) { return EncodeUtf16(text, true); }},
    {IniEncoding::kUtf8WithBom, "\xEF\xBB\xBF", [](std::string_view bytes) { return FromUtf8(bytes); },
     [](WStringView text) { return ToUtf8(text); }},
    {IniEncoding::kAnsi, "", [](std::string_view bytes) { return FromAnsi(bytes); },
     [](WStringView text) { return ToAnsi(text); }},
};

const Codec& CodecOf(IniEncoding encoding) {
  return *std::find_if(std::begin(kCodecs), std::end(kCodecs),
                       [&](const Codec& codec) { return codec.encoding == encoding; });
}

}  // namespace

DecodedIni DecodeIni(std::string_view bytes) {
  const Codec& codec = *std::find_if(std::begin(kCodecs), std::end(kCodecs),
                                     [&](const Codec& each) { return bytes.starts_with(each.byteOrderMark); });
  return {codec.decode(bytes.substr(codec.byteOrderMark.size())), codec.encoding};
}

std::string_view ByteOrderMark(IniEncoding encoding) { return CodecOf(encoding).byteOrderMark; }

std::string EncodeIniText(WStringView text, IniEncoding encoding) { return CodecOf(encoding).encode(text); }

WString DecodeIniText(std::string_view bytes, IniEncoding encoding) { return CodecOf(encoding).decode(bytes); }

}  // namespace zl::posix
