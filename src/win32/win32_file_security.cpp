// Access entries, owner and the take-ownership privilege through the system's security
// functions: security descriptors built in memory and applied with SetFileSecurityW.
#include <memory>

#include "win32/win32_file.h"
#include "win32/windows_api.h"

namespace zl::win32 {
namespace {

// Gives back what AllocateAndInitializeSid allocated; such a SID must go to FreeSid. An empty Sid
// never reaches this call, since unique_ptr skips its deleter for null.
struct SidDeleter {
  void operator()(void* sid) const { FreeSid(sid); }
};
using Sid = std::unique_ptr<void, SidDeleter>;

// The SID of a well-known account of the NT authority.
Sid AccountSid(WellKnownAccount account) {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID sid = nullptr;
  BOOL made = FALSE;
  switch (account) {
    case WellKnownAccount::kAdministrators:
      made = AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                      &sid);
      break;
    case WellKnownAccount::kLocalSystem:
      made = AllocateAndInitializeSid(&nt, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0, &sid);
      break;
    case WellKnownAccount::kUsers:
      made =
          AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS, 0, 0, 0, 0, 0, 0, &sid);
      break;
  }
  return Sid(made ? sid : nullptr);
}

class ProcessToken {
 public:
  ProcessToken() {
    // A failed open is kept as null, which the destructor and SetTakeOwnershipPrivilege both test
    // for. Adjusting needs the first right; reading the previous state needs TOKEN_QUERY.
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token_)) token_ = nullptr;
  }
  ~ProcessToken() {
    if (token_ != nullptr) CloseHandle(token_);
  }
  ProcessToken(const ProcessToken&) = delete;
  ProcessToken& operator=(const ProcessToken&) = delete;
  HANDLE Handle() const { return token_; }

 private:
  HANDLE token_ = nullptr;
};

}  // namespace

bool Win32File::SetAccessEntries(const WCHAR* path, const std::vector<AccessEntry>& entries) {
  std::vector<Sid> sids;
  DWORD aclSize = sizeof(ACL);
  for (const AccessEntry& entry : entries) {
    sids.push_back(AccountSid(entry.account));
    if (!sids.back()) return false;
    aclSize += static_cast<DWORD>(sizeof(ACCESS_ALLOWED_ACE) - sizeof(::DWORD) + GetLengthSid(sids.back().get()));
  }
  std::vector<BYTE> aclBytes(aclSize);
  auto* acl = reinterpret_cast<PACL>(aclBytes.data());
  if (!InitializeAcl(acl, aclSize, ACL_REVISION)) return false;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!AddAccessAllowedAce(acl, ACL_REVISION, entries[i].rights, sids[i].get())) return false;
  SECURITY_DESCRIPTOR descriptor;
  if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE))
    return false;
  return SetFileSecurityW(ApiText(path), DACL_SECURITY_INFORMATION, &descriptor) != FALSE;
}

bool Win32File::SetOwner(const WCHAR* path, WellKnownAccount owner) {
  const Sid sid = AccountSid(owner);
  SECURITY_DESCRIPTOR descriptor;
  if (!sid || !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorOwner(&descriptor, sid.get(), FALSE))
    return false;
  return SetFileSecurityW(ApiText(path), OWNER_SECURITY_INFORMATION, &descriptor) != FALSE;
}

std::optional<bool> Win32File::SetTakeOwnershipPrivilege(bool enabled) {
  const ProcessToken token;
  LUID privilege{};
  if (token.Handle() == nullptr || !LookupPrivilegeValueW(nullptr, L"SeTakeOwnershipPrivilege", &privilege))
    return std::nullopt;
  TOKEN_PRIVILEGES wanted{};
  wanted.PrivilegeCount = 1;
  wanted.Privileges[0].Luid = privilege;
  wanted.Privileges[0].Attributes = enabled ? SE_PRIVILEGE_ENABLED : 0;
  TOKEN_PRIVILEGES previous{};
  ::DWORD previousSize = sizeof previous;
  // Success leaves ERROR_SUCCESS; a token without the privilege, ERROR_NOT_ALL_ASSIGNED.
  if (!AdjustTokenPrivileges(token.Handle(), FALSE, &wanted, sizeof previous, &previous, &previousSize) ||
      GetLastError() != ERROR_SUCCESS)
    return std::nullopt;
  // An unchanged privilege is not listed in the previous state.
  if (previous.PrivilegeCount == 0) return enabled;
  return (previous.Privileges[0].Attributes & SE_PRIVILEGE_ENABLED) != 0;
}

}  // namespace zl::win32
