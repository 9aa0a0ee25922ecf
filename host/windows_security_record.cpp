// The driver files' security through the system's own: attributes, owner and the file's own
// access-allowed entries (entries passed on by the folder are not the file's own: a file with
// none of its own reads "inherited"), and the process token's take-ownership privilege.
#include <memory>

#include <windows.h>
#include <aclapi.h>

#include "host_error.h"
#include "security_record.h"
#include "windows_access_rights.h"
#include "windows_accounts.h"
#include "windows_privileges.h"

namespace zl::host {
namespace {

constexpr wchar_t kTakeOwnership[] = L"SeTakeOwnershipPrivilege";
// Lets the host give a file any owner and entries, as a scenario's setup needs, whatever the
// file's current entries allow.
constexpr wchar_t kRestore[] = L"SeRestorePrivilege";

struct LocalDeleter {
  void operator()(void* memory) const { LocalFree(memory); }
};

[[noreturn]] void Failed(const std::string& what, const std::filesystem::path& file, DWORD error) {
  throw HostError("cannot " + what + " of " + file.string() + " (error " + std::to_string(error) + ")");
}

DWORD ReadAttributes(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.wstring().c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) Failed("read the attributes", file, GetLastError());
  return attributes;
}

void ReadOwnerAndAccess(const std::filesystem::path& file, SecurityRecord& record) {
  PSID owner = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const DWORD error = GetNamedSecurityInfoW(file.wstring().c_str(), SE_FILE_OBJECT,
                                            OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                                            &dacl, nullptr, &descriptor);
  if (error != ERROR_SUCCESS) Failed("read the security", file, error);
  const std::unique_ptr<void, LocalDeleter> held(descriptor);
  record.owner = owner != nullptr ? AccountName(owner) : "nobody";
  for (DWORD i = 0; dacl != nullptr && i < dacl->AceCount; ++i) {
    void* ace = nullptr;
    if (!GetAce(dacl, i, &ace)) continue;
    const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
    if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE || (allowed->Header.AceFlags & INHERITED_ACE) != 0) continue;
    PSID sid = const_cast<::DWORD*>(&allowed->SidStart);
    record.access.emplace_back(AccountName(sid), RecordRights(allowed->Mask));
  }
}

// Replaces the file's own entries; none gives the file back the entries its folder passes on.
void WriteAccess(const std::filesystem::path& file, const SecurityRecord& record) {
  std::vector<std::vector<BYTE>> sids;
  ::DWORD aclSize = sizeof(ACL);
  for (const auto& [account, rights] : record.access) {
    sids.push_back(AccountSid(account));
    aclSize += static_cast<::DWORD>(sizeof(ACCESS_ALLOWED_ACE) - sizeof(::DWORD) + sids.back().size());
  }
  std::vector<BYTE> aclBytes(aclSize);
  auto* acl = reinterpret_cast<PACL>(aclBytes.data());
  if (!InitializeAcl(acl, aclSize, ACL_REVISION)) Failed("build the access entries", file, GetLastError());
  for (std::size_t i = 0; i < sids.size(); ++i)
    if (!AddAccessAllowedAce(acl, ACL_REVISION, record.access[i].second, sids[i].data()))
      Failed("build the access entries", file, GetLastError());
  std::wstring path = file.wstring();
  if (record.access.empty()) {
    const DWORD error = SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT,
                                              DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                              nullptr, nullptr, acl, nullptr);
    if (error != ERROR_SUCCESS) Failed("give back the inherited access", file, error);
    return;
  }
  SECURITY_DESCRIPTOR descriptor;
  if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
      !SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &descriptor))
    Failed("write the access entries", file, GetLastError());
}

void WriteOwner(const std::filesystem::path& file, const std::string& owner) {
  std::vector<BYTE> sid = AccountSid(owner);
  SECURITY_DESCRIPTOR descriptor;
  if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorOwner(&descriptor, sid.data(), FALSE) ||
      !SetFileSecurityW(file.wstring().c_str(), OWNER_SECURITY_INFORMATION, &descriptor))
    Failed("write the owner", file, GetLastError());
}

}  // namespace

SecurityRecord ReadSecurityRecord(const std::filesystem::path& file) {
  SecurityRecord record;
  record.attributes = ReadAttributes(file);
  ReadOwnerAndAccess(file, record);
  return record;
}

// Writes only what differs from the file's current record, attributes first: the new entries
// may take from the host the right to change them.
void WriteSecurityRecord(const std::filesystem::path& file, const SecurityRecord& record) {
  const SecurityRecord current = ReadSecurityRecord(file);
  const EnabledPrivilege restore(kRestore);
  if (record.attributes != current.attributes && !SetFileAttributesW(file.wstring().c_str(), record.attributes))
    Failed("write the attributes", file, GetLastError());
  if (record.access != current.access) WriteAccess(file, record);
  if (record.owner != current.owner) WriteOwner(file, record.owner);
}

PrivilegeState TakeOwnershipPrivilege() {
  const std::optional<bool> enabled = PrivilegeEnabled(kTakeOwnership);
  return {enabled.has_value(), enabled.value_or(false)};
}

// A process may enable or disable a privilege of its token, and remove it, but never gets a
// removed one back; the host plays every file in one process, so it removes none.
void SetTakeOwnershipPrivilege(PrivilegeState state) {
  if (!state.held)
    throw HostError(
        "the Windows host cannot play a token without the take-ownership privilege: a process cannot "
        "give back a privilege it removes, and every file plays in the same process");
  EnablePrivilege(kTakeOwnership, state.enabled);
}

}  // namespace zl::host
