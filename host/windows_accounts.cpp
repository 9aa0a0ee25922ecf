#include "windows_accounts.h"

#include <optional>

#include <sddl.h>

#include "common/utf8.h"
#include "host_error.h"

namespace zl::host {
namespace {

struct WellKnownName {
  const char* name;
  WELL_KNOWN_SID_TYPE type;
};

constexpr WellKnownName kWellKnown[] = {
    {"Administrators", WinBuiltinAdministratorsSid}, {"SYSTEM", WinLocalSystemSid}, {"Users", WinBuiltinUsersSid}};

std::vector<BYTE> WellKnownSid(WELL_KNOWN_SID_TYPE type) {
  std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
  ::DWORD size = static_cast<::DWORD>(sid.size());
  if (!CreateWellKnownSid(type, nullptr, sid.data(), &size)) throw HostError("cannot make a well-known account");
  // The buffer starts at the largest size a SID can have and is cut to the bytes written: 12 for
  // SYSTEM, 16 for Administrators.
  sid.resize(size);
  return sid;
}

std::wstring Wide(const std::string& text) {
  const WString wide = FromUtf8(text);
  return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(const wchar_t* text) { return ToUtf8(WString(reinterpret_cast<const WCHAR*>(text))); }

std::optional<std::vector<BYTE>> LookedUpSid(const std::string& account) {
  std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
  ::DWORD sidSize = static_cast<::DWORD>(sid.size());
  // The lookup needs room for the domain too, although the result is unused.
  wchar_t domain[256];
  ::DWORD domainSize = 256;
  SID_NAME_USE use;
  if (!LookupAccountNameW(nullptr, Wide(account).c_str(), sid.data(), &sidSize, domain, &domainSize, &use))
    return std::nullopt;
  sid.resize(sidSize);
  return sid;
}

}  // namespace

std::vector<BYTE> AccountSid(const std::string& account) {
  for (const WellKnownName& known : kWellKnown)
    if (account == known.name) return WellKnownSid(known.type);
  // A service's account, such as TrustedInstaller, is found only under its authority's name.
  for (const std::string& name : {account, "NT SERVICE\\" + account})
    if (std::optional<std::vector<BYTE>> sid = LookedUpSid(name)) return *sid;
  throw HostError("the system knows no account called " + account + " (error " + std::to_string(GetLastError()) + ")");
}

std::string AccountName(PSID sid) {
  for (const WellKnownName& known : kWellKnown)
    if (IsWellKnownSid(sid, known.type)) return known.name;
  wchar_t name[256];
  ::DWORD nameSize = 256;
  wchar_t domain[256];
  ::DWORD domainSize = 256;
  SID_NAME_USE use;
  // The domain is dropped, so accounts of the same name in different domains read alike.
  if (LookupAccountSidW(nullptr, sid, name, &nameSize, domain, &domainSize, &use)) return Narrow(name);
  wchar_t* text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return "unknown account";
  const std::string result = Narrow(text);
  // The system allocated the text, so it is freed here, after the copy is made.
  LocalFree(text);
  return result;
}

}  // namespace zl::host
