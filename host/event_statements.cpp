/*
 * Carries out scenario statements by turning their words into flags, printer data or a security
 * record, and by turning the state found back into the same words for comparison. Split and Flags
 * read the words, FlagNames and AccessText write them, and both directions share the name tables.
 * SendPrinterEvent leaves the plug-in's answer in lastAnswer_, where ExpectEventAnswer looks for
 * it, so an event has to be sent first. The file statements keep nothing between calls: each reads
 * the file's security record afresh.
 */
#include "event_statements.h"

#include <cstring>
#include <vector>

#include "common/utf8.h"
#include "host_error.h"
#include "platform/platform.h"
#include "security_record.h"

namespace zl::host {
namespace {

struct Named {
  const char* name;
  DWORD value;
};

// These codes are plain numbers, not bits: add-connection is 1, delete-connection 2 and initialize
// 3. An event is therefore named by a single word, and FlagNames does not suit this table.
constexpr Named kEvents[] = {{"add-connection", PRINTER_EVENT_ADD_CONNECTION},
                             {"delete-connection", PRINTER_EVENT_DELETE_CONNECTION},
                             {"initialize", PRINTER_EVENT_INITIALIZE},
                             {"delete", PRINTER_EVENT_DELETE}};
constexpr Named kAttributes[] = {{"readonly", FILE_ATTRIBUTE_READONLY},
                                 {"hidden", FILE_ATTRIBUTE_HIDDEN},
                                 {"system", FILE_ATTRIBUTE_SYSTEM},
                                 {"archive", FILE_ATTRIBUTE_ARCHIVE},
                                 {"normal", FILE_ATTRIBUTE_NORMAL}};
// Each right is a bit of its own, so full does not contain the other two: GENERIC_ALL alone is
// written back as full, not as full+read+write.
constexpr Named kRights[] = {{"full", GENERIC_ALL}, {"read", GENERIC_READ}, {"write", GENERIC_WRITE}};

[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw HostError("expected " + expected + ", found " + found);
}

// The text after the last separator is added even when it is empty, so there is at least one part:
// an empty text gives one empty part, and "a,,b" gives three.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

template <std::size_t N>
DWORD Flags(const std::string& text, const Named (&names)[N], const char* what) {
  // The values are ORed together: readonly+hidden gives 1 | 2 = 3, and a repeated word changes
  // nothing. An empty text reaches the loop as one empty word, which no table knows, so it throws
  // instead of giving 0.
  DWORD flags = 0;
  for (const std::string& word : Split(text, '+')) {
    bool known = false;
    for (const Named& named : names)
      if (word == named.name) flags |= named.value, known = true;
    if (!known) throw HostError("no " + std::string(what) + " is called " + word);
  }
  return flags;
}

// Appends part to text, after separator unless text is empty.
void Join(std::string& text, char separator, const std::string& part) {
  if (!text.empty()) text += separator;
  text += part;
}

// Flags as their names joined by "+", with any bits left over in hexadecimal.
template <std::size_t N>
std::string FlagNames(DWORD flags, const Named (&names)[N]) {
  // Names come out in table order, whatever order they were set in: attributes set as
  // hidden+readonly read back as readonly+hidden.
  std::string text;
  for (const Named& named : names) {
    if ((flags & named.value) == 0) continue;
    Join(text, '+', named.name);
    flags &= ~named.value;
  }
  if (flags != 0 || text.empty()) Join(text, '+', std::to_string(flags));
  return text;
}

std::string AccessText(const SecurityRecord& security) {
  std::string text;
  for (const auto& [account, rights] : security.access) Join(text, ',', account + ":" + FlagNames(rights, kRights));
  // A record without access entries is reported as inherited; entries otherwise keep the record's
  // order.
  return text.empty() ? "inherited" : text;
}

}  // namespace

void EventStatements::SendPrinterEvent(DriverSession& driver, const std::string& event) {
  WString name = driver.Printer().PrinterName();
  // The event word is looked up before the plug-in is called, so an unknown one throws and leaves
  // the earlier answer in lastAnswer_.
  const HRESULT answer = driver.Plugin().Plugin().PrinterEvent(
      name.data(), static_cast<INT>(Flags(event, kEvents, "printer event")), 0, 0);
  lastAnswer_ = ResultName(answer);
  out_ << "printer event " << event << ": " << lastAnswer_ << "\n";
}

void EventStatements::ExpectEventAnswer(const std::string& answer) {
  if (lastAnswer_.empty()) throw HostError("no printer event was sent");
  // Matching at position 0 is enough, so a statement may give just the start of the answer: E_NOT
  // accepts E_NOTIMPL.
  if (lastAnswer_.rfind(answer, 0) != 0) Mismatch("event answer " + answer, lastAnswer_);
}

void EventStatements::SetPrinterData(HANDLE printer, const std::string& name, const std::string& type,
                                     const std::string& value) {
  PrinterDataValue data;
  if (type == "dword") {
    const DWORD number = static_cast<DWORD>(std::stoul(value));
    data = {REG_DWORD, std::vector<BYTE>(sizeof number)};
    std::memcpy(data.bytes.data(), &number, sizeof number);
  } else if (type == "text") {
    const WString text = FromUtf8(value);
    // The bytes start as zeros and the copy fills all but the last WCHAR, which stays as the
    // string's terminator: a text of two units takes three.
    data = {REG_SZ, std::vector<BYTE>((text.size() + 1) * sizeof(WCHAR))};
    std::memcpy(data.bytes.data(), text.data(), text.size() * sizeof(WCHAR));
  } else {
    throw HostError("printer data is a dword or a text, not " + type);
  }
  if (Spooler().SetPrinterData(printer, FromUtf8(name).c_str(), data) != ERROR_SUCCESS)
    throw HostError("cannot set the printer data " + name);
}

void EventStatements::SetFileSecurity(const std::filesystem::path& file, const std::string& what,
                                      const std::string& value) {
  // The whole record is read, one part changed and the whole written back, so the other two parts
  // survive. A value that cannot be parsed throws before the write and leaves the stored record as
  // it was.
  SecurityRecord security = ReadSecurityRecord(file);
  if (what == "attributes") {
    security.attributes = Flags(value, kAttributes, "attribute");
  } else if (what == "owner") {
    security.owner = value;
  } else if (what == "access") {
    // The new entries replace the old list rather than adding to it. "Users:read+write" splits at
    // its first colon into the account Users and the rights read+write.
    security.access.clear();
    for (const std::string& entry : Split(value, ',')) {
      const auto colon = entry.find(':');
      if (colon == std::string::npos) throw HostError("an access entry is ACCOUNT:RIGHTS, not " + entry);
      security.access.emplace_back(entry.substr(0, colon), Flags(entry.substr(colon + 1), kRights, "right"));
    }
  } else {
    throw HostError("a file has attributes, an owner and access, not " + what);
  }
  WriteSecurityRecord(file, security);
}

void EventStatements::ExpectFileSecurity(const std::filesystem::path& file, const std::string& what,
                                         const std::string& value) {
  const SecurityRecord security = ReadSecurityRecord(file);
  std::string found;
  if (what == "attributes")
    found = FlagNames(security.attributes, kAttributes);
  else if (what == "owner")
    found = security.owner;
  else if (what == "access")
    found = AccessText(security);
  else
    throw HostError("a file has attributes, an owner and access, not " + what);
  const std::string name = file.filename().string();
  // The texts are compared exactly, so an expected value has to list its names in table order, as
  // FlagNames writes them.
  if (found != value) Mismatch(name + " " + what + " " + value, found);
  out_ << name << " " << what << ": " << found << "\n";
}

void EventStatements::SetTakeOwnershipPrivilege(const std::string& state) {
  if (state != "held" && state != "enabled" && state != "missing")
    throw HostError("the privilege is held, enabled or missing, not " + state);
  // The host:: prefix reaches the free function; without it the name would mean this member. The
  // pair is held, then enabled: "held" gives true and false, "missing" gives false twice.
  host::SetTakeOwnershipPrivilege({state != "missing", state == "enabled"});
}

void EventStatements::RunAsAdministrator(bool administrator) { host::RunAsAdministrator(administrator); }

bool EventStatements::RunsAsAdministrator() { return host::RunsAsAdministrator(); }

void EventStatements::ExpectTakeOwnershipPrivilege(const std::string& state) {
  const PrivilegeState privilege = TakeOwnershipPrivilege();
  const std::string found = !privilege.held ? "missing" : privilege.enabled ? "enabled" : "held";
  if (found != state) Mismatch("take-ownership privilege " + state, found);
  out_ << "take-ownership privilege: " << found << "\n";
}

}  // namespace zl::host
