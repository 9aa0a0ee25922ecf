// The user colour settings of the model's colour-settings file (the capability file's
// "CCMInfoFile", in the driver's folder): named presets in two sections, "Color" and
// "Gamma", each with two byte tables that go into the private DEVMODE with the choice.
//
// A UserColorSetting (32 bits): bits 0-7 the setting's id, bit 8 set for "Gamma", the
// high 16 bits non-zero while the user's setting is switched on. Its low 16 bits are what
// the list keeps as each entry's data.
#pragma once

#include <vector>

#include "interface/private_devmode.h"

namespace zl {

inline constexpr DWORD kUserSettingOn = 0x10000;
inline constexpr DWORD kUserSettingGamma = 0x100;
inline constexpr std::size_t kUserSettingNameUnits = 32;
inline constexpr std::size_t kUserTableBytes = 253;

struct UserColourEntry {
  WString name;
  WORD data;  // the id, plus kUserSettingGamma for a "Gamma" setting
};

// The colour-settings file of the printer's model as a full path; empty when the model
// names none or names it with a folder.
WString UserColourFile(HANDLE printer);

// The named settings of the file: every "Color" setting, then every "Gamma" one, in the
// file's order; settings without a name are left out. Counts are bounded by the 256 ids.
std::vector<UserColourEntry> ReadUserColourSettings(const WString& file);

// Decodes pairs of hexadecimal digits (either case, high digit first) into destination: a
// pair whose second character is no digit gives its high digit alone and decoding goes on
// after it; a character that is no digit where a pair starts, or the end of the text, ends
// it. Answers the bytes written, at most capacity.
std::size_t DecodeHexBytes(WStringView text, BYTE* destination, std::size_t capacity);

// Writes the chosen setting's two byte tables into the record: each as its byte count, a
// zero and the bytes. A setting that is switched off leaves them as they were.
void StoreUserColourTables(const WString& file, DWORD setting, PrivateDevmode& record);

}  // namespace zl
