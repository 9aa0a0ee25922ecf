/*
 * Converts text between UTF-16 and UTF-8 and checks UTF-8, without failing on ill-formed input.
 * FromUtf8 and IsValidUtf8 both walk the text through DecodeUtf8At, which consumes at least one
 * byte per call, so their loops end. ToUtf8 joins surrogate pairs itself and leaves the byte
 * layout to AppendUtf8. The converters replace what is ill-formed with U+FFFD, whereas the check
 * stops at the first such sequence.
 */
#include "common/utf8.h"

namespace zl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Six bits go into each continuation byte and the rest into the lead: U+20AC becomes E2 82 AC. The
// caller must pass no surrogate, since none is rejected here.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Writes c at out as one unit or a surrogate pair; answers the units written.
std::size_t PutUtf16(char16_t* out, char32_t c) {
  if (c < 0x10000) {
    out[0] = static_cast<char16_t>(c);
    return 1;
  }
  // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
  c -= 0x10000;
  out[0] = static_cast<char16_t>(0xD800 | (c >> 10));
  out[1] = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
  return 2;
}

struct Decoded {
  char32_t character;  // kReplacement when the sequence is ill-formed
  std::size_t length;  // bytes consumed, at least 1
  bool valid;
};

// Decodes the UTF-8 sequence at text[pos]. The bounds on the second byte rule out
// overlong forms, surrogates and values past U+10FFFF.
Decoded DecodeUtf8At(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t c = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 could only begin overlong forms, so they fall through to the stray-byte answer, as
  // do lone continuation bytes and leads above F4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    // E0 80 80 would be an overlong U+0000, and ED A0 80 would be the surrogate U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    // F0 90 80 80 is U+10000, the first value that needs four bytes; F4 8F BF BF is U+10FFFF, the
    // last one allowed.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacement, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= text.size()) return {kReplacement, i, false};
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    const bool inRange = i == 1 ? byte >= low && byte <= high : IsContinuation(byte);
    // The offending byte is not consumed, so it is decoded afresh: E2 82 41 gives one U+FFFD and
    // then "A".
    if (!inRange) return {kReplacement, i, false};
    c = (c << 6) | (byte & 0x3F);
  }
  return {c, length, true};
}

}  // namespace

std::string ToUtf8(WStringView text) {
  std::string out;
  // Only a starting size; a unit can need up to three bytes and the string then grows.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The low unit is then skipped so that
      // it is not taken for an unpaired one.
      AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

WString FromUtf8(std::string_view text) {
  // No sequence gives more units than it has bytes, so the text's size is room enough.
  WString out(text.size(), u'\0');
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded decoded = DecodeUtf8At(text, pos);
    length += PutUtf16(&out[length], decoded.character);
    pos += decoded.length;
  }
  out.resize(length);
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded decoded = DecodeUtf8At(text, pos);
    // The flag is tested rather than the character, because a properly encoded U+FFFD is valid and
    // decodes to the same value as kReplacement.
    if (!decoded.valid) return false;
    pos += decoded.length;
  }
  return true;
}

}  // namespace zl
