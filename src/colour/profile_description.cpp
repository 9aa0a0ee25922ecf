/*
 * Finds a readable name for a colour profile: the text of its description element or, failing
 * that, its file name. The element is read into memory, its first four bytes tell which of two
 * layouts it has, and the parser for that layout extracts the text. Lengths and offsets come from
 * the profile itself, so they are checked against the element's real size before use. A malformed
 * or unknown element gives an empty text, which leads to the file name.
 */
#include "colour/profile_description.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zl {
namespace {

constexpr DWORD kTextDescriptionType = 0x64657363;  // 'desc'
constexpr DWORD kMultiLocalizedType = 0x6D6C7563;   // 'mluc'
constexpr std::size_t kRecordsStart = 16;
// Two language bytes, two country bytes, a four-byte length and a four-byte offset.
constexpr std::size_t kMinimumRecordSize = 12;
// A description longer than this is cut anyway; a larger element is not read whole.
constexpr DWORD kLargestElement = 64 * 1024;

// The caller must make sure that four bytes exist from at onwards. The bytes are widened before
// shifting, as a byte of 0x80 or more shifted by 24 would not fit a signed int.
DWORD BigEndian32(std::span<const BYTE> bytes, std::size_t at) {
  return DWORD{bytes[at]} << 24 | DWORD{bytes[at + 1]} << 16 | DWORD{bytes[at + 2]} << 8 | bytes[at + 3];
}

WString AsciiText(std::span<const BYTE> element) {
  constexpr std::size_t kCountAt = 8;
  constexpr std::size_t kTextAt = 12;
  if (element.size() < kTextAt) return {};
  // A 20-byte element that claims 100 characters yields at most the 8 bytes behind its header.
  const std::size_t count = std::min<std::size_t>(BigEndian32(element, kCountAt), element.size() - kTextAt);
  WString text;
  for (std::size_t i = 0; i < count && text.size() + 1 < kDescriptionUnits; ++i) {
    const BYTE c = element[kTextAt + i];
    if (c == 0) break;
    text += static_cast<WCHAR>(c);
  }
  return text;
}

// The UTF-16BE text of one record, within the element.
WString RecordText(std::span<const BYTE> element, std::size_t record) {
  const std::size_t length = BigEndian32(element, record + 4);
  const std::size_t offset = BigEndian32(element, record + 8);
  // The offset is tested first, so the subtraction cannot wrap, and no sum is formed that could
  // overflow. In an element of 100 bytes, offset 90 with length 20 is refused, as only 10 bytes
  // remain.
  if (offset > element.size() || length > element.size() - offset) return {};
  WString text;
  // A trailing odd byte is ignored: a length of 5 gives two units.
  for (std::size_t i = 0; i + 1 < length && text.size() + 1 < kDescriptionUnits; i += 2) {
    const auto unit = static_cast<WCHAR>(element[offset + i] << 8 | element[offset + i + 1]);
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

WString MultiLanguageText(std::span<const BYTE> element) {
  if (element.size() < kRecordsStart) return {};
  const std::size_t records = BigEndian32(element, 8);
  const std::size_t recordSize = BigEndian32(element, 12);
  if (recordSize < kMinimumRecordSize) return {};
  // The minimum record size checked above also rules out a division by zero. An element of 44
  // bytes with 12-byte records has room for (44 - 16) / 12 = 2, whatever number it claims.
  const std::size_t fitting = (element.size() - kRecordsStart) / recordSize;
  const std::size_t count = std::min(records, fitting);
  std::size_t chosen = count;
  int chosenRank = 3;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kRecordsStart + i * recordSize;
    const std::string language{static_cast<char>(element[at]), static_cast<char>(element[at + 1])};
    const std::string country{static_cast<char>(element[at + 2]), static_cast<char>(element[at + 3])};
    // Chinese for China comes first, then English of any country, then anything else. The starting
    // rank of 3 lets the first record win at least provisionally, and the strict comparison keeps
    // the earliest of equals: "de", "en-US", "en-GB" gives "en-US".
    const int rank = language == "zh" && country == "CN" ? 0 : language == "en" ? 1 : 2;
    if (rank < chosenRank) chosen = i, chosenRank = rank;
  }
  return chosen < count ? RecordText(element, kRecordsStart + chosen * recordSize) : WString();
}

// The last part of a bare name or path.
WString FileNameOf(WStringView nameOrPath) {
  const std::size_t slash = nameOrPath.find_last_of(u"\\/");
  return WString(slash == WStringView::npos ? nameOrPath : nameOrPath.substr(slash + 1));
}

WString ReadDescription(const WCHAR* nameOrPath) {
  const HPROFILE profile = Colour().OpenProfile(nameOrPath);
  if (profile == nullptr) return {};
  std::vector<BYTE> element;
  DWORD size = 0;
  // The first call only asks for the size; the second fills a buffer of at most 64 KB.
  if (Colour().ReadElement(profile, kTagProfileDescription, 0, &size, nullptr) && size != 0) {
    element.resize(std::min(size, kLargestElement));
    size = static_cast<DWORD>(element.size());
    if (!Colour().ReadElement(profile, kTagProfileDescription, 0, &size, element.data())) size = 0;
    // A failed read set the size to 0, which empties the element; the minimum keeps a larger
    // reported size from extending it with zeros.
    element.resize(std::min<std::size_t>(size, element.size()));
  }
  Colour().CloseProfile(profile);
  return DescriptionFromElement(element);
}

}  // namespace

WString DescriptionFromElement(std::span<const BYTE> element) {
  // Too short to hold the type; each parser checks the rest of its own header.
  if (element.size() < 4) return {};
  switch (BigEndian32(element, 0)) {
    case kTextDescriptionType: return AsciiText(element);
    case kMultiLocalizedType: return MultiLanguageText(element);
    default: return {};
  }
}

WString ProfileDescription(const WCHAR* nameOrPath) {
  if (nameOrPath == nullptr || *nameOrPath == 0) return {};
  WString description = ReadDescription(nameOrPath);
  return description.empty() ? FileNameOf(nameOrPath) : description;
}

}  // namespace zl
