/*
 * Lists a model's named colour settings and copies the chosen one's two byte tables into the
 * private DEVMODE. UserColourFile supplies the path that the other calls read, and an empty path
 * gives an empty list. The data word built for each entry joins section and id, and
 * StoreUserColourTables later takes them apart again to find the keys.
 */
#include "colour/user_colour.h"

#include <algorithm>
#include <string>

#include "core/driver_files.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr INT kSettingIds = 256;
// Two digits for each of the 253 bytes make 506 units, which leaves room for the terminator.
constexpr DWORD kTableTextUnits = 2 * kUserTableBytes + 2;

WString Numbered(const char16_t* prefix, unsigned value) {
  const std::string digits = std::to_string(value);
  return WString(prefix) + WString(digits.begin(), digits.end());
}

void ReadSection(const WString& file, const WCHAR* section, WORD extra, std::vector<UserColourEntry>& entries) {
  const auto stored = static_cast<INT>(Profile().ReadInt(section, u"SettingNum", 0, file.c_str()));
  // A negative count becomes 0 and 300 becomes 256, so a damaged file cannot stretch the loop.
  const int count = std::clamp(stored, 0, kSettingIds);
  for (int i = 0; i < count; ++i) {
    const UINT id =
        Profile().ReadInt(section, Numbered(u"SettingID", static_cast<unsigned>(i)).c_str(), 0, file.c_str());
    WCHAR name[kUserSettingNameUnits] = {};
    Profile().ReadString(section, Numbered(u"SettingName", id).c_str(), u"", name, kUserSettingNameUnits, file.c_str());
    // Id 5 of "Gamma" is kept as 0x105; the mask stops a larger id from running into the section
    // bit.
    if (name[0] != 0) entries.push_back({name, static_cast<WORD>((id & 0xFF) + extra)});
  }
}

std::optional<BYTE> HexDigit(WCHAR c) {
  if (c >= u'0' && c <= u'9') return static_cast<BYTE>(c - u'0');
  if (c >= u'a' && c <= u'f') return static_cast<BYTE>(c - u'a' + 10);
  if (c >= u'A' && c <= u'F') return static_cast<BYTE>(c - u'A' + 10);
  return std::nullopt;
}

void StoreTable(const WString& file, const WCHAR* section, const WString& key, BYTE (&table)[255]) {
  WCHAR text[kTableTextUnits] = {};
  Profile().ReadString(section, key.c_str(), u"", text, kTableTextUnits, file.c_str());
  // The count is at most 253, so it fits its byte; table bytes past it keep their earlier values.
  table[0] = static_cast<BYTE>(DecodeHexBytes(text, table + 2, kUserTableBytes));
  table[1] = 0;
}

}  // namespace

WString UserColourFile(HANDLE printer) {
  WCHAR name[kPathUnits] = {};
  ReadModelString(printer, u"CCMInfoFile", name, kPathUnits);
  return DriverFolderFile(name, kPathUnits);
}

std::vector<UserColourEntry> ReadUserColourSettings(const WString& file) {
  std::vector<UserColourEntry> entries;
  if (file.empty()) return entries;
  ReadSection(file, u"Color", 0, entries);
  ReadSection(file, u"Gamma", kUserSettingGamma, entries);
  return entries;
}

std::size_t DecodeHexBytes(WStringView text, BYTE* destination, std::size_t capacity) {
  std::size_t written = 0;
  std::size_t at = 0;
  while (written < capacity && at < text.size()) {
    const auto high = HexDigit(text[at]);
    if (!high || at + 1 >= text.size()) break;
    const auto low = HexDigit(text[at + 1]);
    // "1G2F" gives 0x10 and 0x2F, while "1A2" gives 0x1A alone.
    destination[written++] = static_cast<BYTE>(*high * 16 + low.value_or(0));
    at += 2;
  }
  return written;
}

void StoreUserColourTables(const WString& file, DWORD setting, PrivateDevmode& record) {
  if ((setting >> 16) == 0) return;
  // 0x10103 is switched on, in "Gamma", with id 3, so CCMNT3 and CCMNV3 are read.
  const unsigned id = setting & 0xFF;
  const WCHAR* section = (setting & kUserSettingGamma) != 0 ? u"Gamma" : u"Color";
  StoreTable(file, section, Numbered(u"CCMNT", id), record.ccmntTable);
  StoreTable(file, section, Numbered(u"CCMNV", id), record.ccmnvTable);
}

}  // namespace zl
