#include "ppd/ppd_text.h"

#include "common/utf8.h"

namespace zl::host {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The number of bytes a sequence with this lead byte has; 0 for a byte that leads none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// text without a last sequence that ends before its length says it should.
std::string_view WithoutCutCharacter(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && text.size() - start < 3 && IsContinuation(static_cast<unsigned char>(text[start - 1]))) --start;
  if (start == 0) return text;
  const std::size_t lead = start - 1;
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[lead]));
  return length > text.size() - lead ? text.substr(0, lead) : text;
}

WString FromLatin1(std::string_view text) {
  WString out;
  out.reserve(text.size());
  for (unsigned char byte : text) out += static_cast<WCHAR>(byte);
  return out;
}

}  // namespace

WString PpdText(std::string_view utf8, std::size_t capacity) {
  const std::string_view whole = utf8.size() < capacity ? utf8 : WithoutCutCharacter(utf8);
  return IsValidUtf8(whole) ? FromUtf8(whole) : FromLatin1(utf8);
}

}  // namespace zl::host
