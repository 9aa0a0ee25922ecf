// The colour-settings file (the model's CCMInfoFile): sections Color and Gamma, each a list
// of settings with a name and two tables of hexadecimal digit pairs.
#include <cctype>
#include <cstdlib>

#include "folder_check.h"
#include "ini_lines.h"

namespace zl::host {
namespace {

constexpr std::size_t kNameCharacters = 31;
// A table of 253 bytes is 506 digits in the file, two for each byte.
constexpr std::size_t kTableBytes = 253;

// Characters of a name in the ANSI code page 936, where a byte from 0x81 up starts a pair.
std::size_t Characters(const std::string& bytes) {
  // A lead byte takes the next byte with it and the pair counts once: the bytes 41 B0 A1 give 2.
  std::size_t count = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i, ++count)
    if (static_cast<unsigned char>(bytes[i]) >= 0x81) ++i;
  return count;
}

// Reads a whole decimal number: empty text or anything left after the digits gives none, so "12"
// is 12 and "12x" is refused. Range is left to the callers, since strtol accepts a minus sign.
std::optional<long> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != 0) return std::nullopt;
  return value;
}

// An empty string passes, as its length is even and it has no wrong character; CheckTable
// therefore reports a missing key but not an empty value.
bool HexPairs(const std::string& text) {
  if (text.size() % 2 != 0) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Adds at most one finding for a table, by the first test that fails: missing, not digit pairs,
// too long. The length is halved only once the digits are known to pair up: 508 digits give 254
// bytes and a finding, 506 give none.
void CheckTable(const std::filesystem::path& file, const IniSection& section, const std::string& key,
                Findings& findings) {
  const IniEntry* table = section.Find(key);
  if (table == nullptr) {
    findings.Add(file, section.line,
                 "[" + section.name + "] has no " + key +
                     ": choosing the setting stores an "
                     "empty table");
  } else if (!HexPairs(table->value)) {
    findings.Add(file, table->line,
                 key +
                     " is not a string of hexadecimal digit pairs; the plug-in stops or skips "
                     "at the first character that is not one");
  } else if (table->value.size() / 2 > kTableBytes) {
    findings.Add(file, table->line,
                 key + " holds " + std::to_string(table->value.size() / 2) + " bytes; only the first 253 are used");
  }
}

// Position and id are different numbers: the position picks the SettingID key, and the id found
// there picks the other keys. With SettingID0=5 the name is read from SettingName5 and the tables
// from CCMNT5 and CCMNV5.
void CheckSetting(const std::filesystem::path& file, const IniSection& section, std::size_t position,
                  Findings& findings) {
  const std::string idKey = "SettingID" + std::to_string(position);
  const IniEntry* idEntry = section.Find(idKey);
  const auto id = idEntry != nullptr ? Number(idEntry->value) : std::nullopt;
  if (!id || *id < 0 || *id > 255) {
    findings.Add(file, idEntry != nullptr ? idEntry->line : section.line,
                 "[" + section.name + "] " + idKey +
                     (idEntry != nullptr ? " is not an id from 0 to 255" : " is missing") +
                     ", though SettingNum counts the setting at position " + std::to_string(position));
    // Without an id the remaining key names cannot be built, so the setting gets this one finding.
    return;
  }
  // The suffix is made from the parsed number, so an id written 05 looks for SettingName5.
  const std::string suffix = std::to_string(*id);
  const IniEntry* name = section.Find("SettingName" + suffix);
  if (name == nullptr || name->value.empty())
    findings.Add(file, idEntry->line,
                 "[" + section.name + "] setting " + suffix + " has no SettingName" + suffix +
                     ": a setting without a name is not listed");
  else if (Characters(name->value) > kNameCharacters)
    findings.Add(file, name->line,
                 "SettingName" + suffix +
                     " is longer than 31 characters; the list shows only "
                     "the first 31");
  CheckTable(file, section, "CCMNT" + suffix, findings);
  CheckTable(file, section, "CCMNV" + suffix, findings);
}

}  // namespace

void CheckColourSettings(const std::filesystem::path& file, Findings& findings) {
  const auto lines = ReadIniLines(file);
  if (!lines) {
    findings.Add(file, 0, "cannot be read");
    return;
  }
  bool any = false;
  for (const char* name : {"Color", "Gamma"}) {
    const IniSection* section = lines->Find(name);
    if (section == nullptr) continue;
    any = true;
    const IniEntry* count = section->Find("SettingNum");
    // A section without SettingNum counts as 0 settings. In the branch below count is therefore
    // never null, which the use of its line relies on.
    const auto settings = count != nullptr ? Number(count->value) : std::optional<long>(0);
    if (!settings || *settings < 0) {
      findings.Add(file, count->line, std::string("[") + name + "] SettingNum is not a count");
      continue;
    }
    for (long i = 0; i < *settings; ++i) CheckSetting(file, *section, static_cast<std::size_t>(i), findings);
  }
  if (!any)
    findings.Add(file, 0,
                 "neither a [Color] nor a [Gamma] section: the user settings list stays empty and its "
                 "check box is disabled");
}

}  // namespace zl::host
