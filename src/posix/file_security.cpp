#include "posix/file_security.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "posix/atomic_file.h"

namespace zl::posix {
namespace {

// "/d/a.ppd" gives "/d/.a.ppd.security"; a path without a slash gets its dot at the very front.
std::string RecordPath(const std::string& path) {
  const auto separator = path.find_last_of('/');
  const std::size_t name = separator == std::string::npos ? 0 : separator + 1;
  return path.substr(0, name) + "." + path.substr(name) + ".security";
}

std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

// Base 0 lets the "0x" prefix that Hex writes select hexadecimal. Text that is not a number gives
// 0.
DWORD Number(const std::string& text) { return static_cast<DWORD>(std::strtoul(text.c_str(), nullptr, 0)); }

}  // namespace

const char* AccountName(WellKnownAccount account) {
  switch (account) {
    case WellKnownAccount::kAdministrators: return "Administrators";
    case WellKnownAccount::kLocalSystem: return "SYSTEM";
    case WellKnownAccount::kUsers: return "Users";
  }
  return "";
}

FileSecurity ReadFileSecurity(const std::string& path) {
  FileSecurity security;
  std::string bytes;
  if (ReadWholeFile(RecordPath(path), bytes) != 0) return security;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "owner") security.owner = value;
    if (key == "attributes") security.attributes = Number(value);
    // An access value splits at its first colon: "Users:0x10" gives the account "Users" and the
    // rights 16. An entry without a colon is skipped.
    const auto colon = value.find(':');
    if (key == "access" && colon != std::string::npos)
      security.access.emplace_back(value.substr(0, colon), Number(value.substr(colon + 1)));
  }
  return security;
}

ProcessAccount& ProcessUser() {
  static ProcessAccount account = ProcessAccount::kAdministrator;
  return account;
}

namespace {

bool ProcessIsMember(const std::string& account) {
  return account == AccountName(WellKnownAccount::kUsers) ||
         (ProcessUser() == ProcessAccount::kAdministrator && account == AccountName(WellKnownAccount::kAdministrators));
}

bool ProcessHasRights(const FileSecurity& security, DWORD rights) {
  for (const auto& [account, granted] : security.access)
    if (ProcessIsMember(account) && (granted & rights) != 0) return true;
  return false;
}

}  // namespace

bool ProcessMayWrite(const FileSecurity& security) {
  if (security.access.empty()) return ProcessUser() == ProcessAccount::kAdministrator;
  return ProcessHasRights(security, GENERIC_ALL | GENERIC_WRITE);
}

bool ProcessMayReplace(const FileSecurity& security) {
  return (security.attributes & FILE_ATTRIBUTE_READONLY) == 0 && ProcessMayWrite(security);
}

bool ProcessMayChangeAccess(const FileSecurity& security) {
  return ProcessIsMember(security.owner) || ProcessHasRights(security, GENERIC_ALL);
}

int WriteFileSecurity(const std::string& path, const FileSecurity& security) {
  std::string text = "owner=" + security.owner + "\nattributes=" + Hex(security.attributes) + "\n";
  for (const auto& [account, rights] : security.access) text += "access=" + account + ":" + Hex(rights) + "\n";
  return ReplaceFileAtomically(RecordPath(path), text);
}

TakeOwnershipPrivilege& ProcessTakeOwnershipPrivilege() {
  static TakeOwnershipPrivilege privilege;
  return privilege;
}

}  // namespace zl::posix
