// The Windows host plays every scenario as the account it runs as, with the privileges its
// token has, and leaves the driver files' security to the system: the statements that set
// or read them are refused with what is missing.
#include "host_error.h"
#include "security_record.h"

namespace zl::host {
namespace {

[[noreturn]] void Unavailable(const std::string& what) {
  throw HostError("the Windows host does not set or read " + what + " yet");
}

}  // namespace

SecurityRecord ReadSecurityRecord(const std::filesystem::path&) { Unavailable("the driver files' security"); }

void WriteSecurityRecord(const std::filesystem::path&, const SecurityRecord&) {
  Unavailable("the driver files' security");
}

PrivilegeState TakeOwnershipPrivilege() { Unavailable("the take-ownership privilege"); }

// The privilege as a process of an administrator has it is the one state the host can play.
void SetTakeOwnershipPrivilege(PrivilegeState state) {
  if (!state.held || state.enabled) Unavailable("the take-ownership privilege");
}

bool RunsAsAdministrator() { return true; }

void RunAsAdministrator(bool administrator) {
  if (!administrator) Unavailable("which account the scenario runs as");
}

}  // namespace zl::host
