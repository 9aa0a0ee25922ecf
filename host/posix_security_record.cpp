/*
 * Carries the host's security records, take-ownership privilege and user account over to the POSIX
 * port and back, field by field. The privilege and the account are state that the port holds: the
 * setters assign to what its functions return, and the getters read it from there.
 */
#include "host_error.h"
#include "posix/file_security.h"
#include "security_record.h"

namespace zl::host {

SecurityRecord ReadSecurityRecord(const std::filesystem::path& file) {
  const posix::FileSecurity security = posix::ReadFileSecurity(file.string());
  return {security.owner, security.attributes, security.access};
}

void WriteSecurityRecord(const std::filesystem::path& file, const SecurityRecord& record) {
  // Any result but zero counts as a failed write.
  if (posix::WriteFileSecurity(file.string(), {record.owner, record.attributes, record.access}) != 0)
    throw HostError("cannot write the security of " + file.string());
}

PrivilegeState TakeOwnershipPrivilege() {
  const posix::TakeOwnershipPrivilege privilege = posix::ProcessTakeOwnershipPrivilege();
  return {privilege.held, privilege.enabled};
}

void SetTakeOwnershipPrivilege(PrivilegeState state) {
  posix::ProcessTakeOwnershipPrivilege() = {state.held, state.enabled};
}

// An account other than kAdministrator counts as no administrator.
bool RunsAsAdministrator() { return posix::ProcessUser() == posix::ProcessAccount::kAdministrator; }

void RunAsAdministrator(bool administrator) {
  posix::ProcessUser() = administrator ? posix::ProcessAccount::kAdministrator : posix::ProcessAccount::kOrdinaryUser;
}

}  // namespace zl::host
