/*
 * Reads and switches the privileges of the process's own access token. Each operation turns the
 * privilege's name into its LUID and opens the token for just that call, so no token handle
 * outlives it. The scoped object builds on both: it reads the state, enables what was held but
 * disabled, and undoes that when it is destroyed.
 */
#include "windows_privileges.h"

#include <string>
#include <vector>

#include <windows.h>

#include "host_error.h"

namespace zl::host {
namespace {

class ProcessToken {
 public:
  ProcessToken() {
    // If this throws, the destructor does not run, so no handle is closed that was not opened.
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token_))
      throw HostError("cannot open the process's token (error " + std::to_string(GetLastError()) + ")");
  }
  ~ProcessToken() { CloseHandle(token_); }
  ProcessToken(const ProcessToken&) = delete;
  ProcessToken& operator=(const ProcessToken&) = delete;
  HANDLE Handle() const { return token_; }

 private:
  HANDLE token_ = nullptr;
};

std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text != 0; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

LUID PrivilegeId(const wchar_t* privilege) {
  LUID id{};
  if (!LookupPrivilegeValueW(nullptr, privilege, &id))
    throw HostError("the system knows no privilege called " + Narrow(privilege));
  return id;
}

}  // namespace

std::optional<bool> PrivilegeEnabled(const wchar_t* privilege) {
  const LUID id = PrivilegeId(privilege);
  const ProcessToken token;
  ::DWORD size = 0;
  // Called without a buffer, this fails but sets size to the bytes needed; the second call then
  // reads into a vector of that size.
  GetTokenInformation(token.Handle(), TokenPrivileges, nullptr, 0, &size);
  std::vector<BYTE> bytes(size);
  if (size == 0 || !GetTokenInformation(token.Handle(), TokenPrivileges, bytes.data(), size, &size))
    throw HostError("cannot read the process's privileges (error " + std::to_string(GetLastError()) + ")");
  const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(bytes.data());
  for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
    const LUID_AND_ATTRIBUTES& held = privileges->Privileges[i];
    if (held.Luid.LowPart == id.LowPart && held.Luid.HighPart == id.HighPart)
      return (held.Attributes & SE_PRIVILEGE_ENABLED) != 0;
  }
  return std::nullopt;
}

void EnablePrivilege(const wchar_t* privilege, bool enabled) {
  const ProcessToken token;
  TOKEN_PRIVILEGES wanted{};
  wanted.PrivilegeCount = 1;
  wanted.Privileges[0].Luid = PrivilegeId(privilege);
  // Zero disables the privilege yet keeps it in the token, so it can be enabled again.
  wanted.Privileges[0].Attributes = enabled ? SE_PRIVILEGE_ENABLED : 0;
  // A token without the privilege succeeds with ERROR_NOT_ALL_ASSIGNED.
  if (!AdjustTokenPrivileges(token.Handle(), FALSE, &wanted, 0, nullptr, nullptr) || GetLastError() != ERROR_SUCCESS)
    throw HostError("the process's token does not hold " + Narrow(privilege));
}

EnabledPrivilege::EnabledPrivilege(const wchar_t* privilege) : privilege_(privilege) {
  previous_ = PrivilegeEnabled(privilege);
  // Nothing means not held and true means already enabled; only a held but disabled privilege is
  // switched, here and back in the destructor.
  if (previous_ && !*previous_) EnablePrivilege(privilege, true);
}

EnabledPrivilege::~EnabledPrivilege() {
  if (previous_ && !*previous_) {
    try {
      // An exception leaving a destructor would end the program, hence the catch.
      EnablePrivilege(privilege_, false);
    } catch (const HostError&) {
      // The token held it a moment ago; nothing sensible is left to do.
    }
  }
}

}  // namespace zl::host
