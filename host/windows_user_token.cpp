// Which account the scenario's steps run as. The host runs as an administrator; an ordinary
// user is played by the thread that makes the plug-in's calls impersonating a restricted copy
// of the host's token, in which the Administrators group only denies access, so the system
// checks every file and printer access as it would for a member of Users alone.
#include <string>
#include <vector>

#include <windows.h>

#include "host_error.h"
#include "security_record.h"
#include "windows_accounts.h"

namespace zl::host {
namespace {

[[noreturn]] void Failed(const std::string& what) {
  throw HostError("cannot " + what + " (error " + std::to_string(GetLastError()) + ")");
}

class Handle {
 public:
  Handle() = default;
  ~Handle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE* Out() { return &handle_; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

void ImpersonateOrdinaryUser() {
  Handle process;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_IMPERSONATE, process.Out()))
    Failed("open the host's token");
  std::vector<BYTE> administrators = AccountSid("Administrators");
  SID_AND_ATTRIBUTES denyOnly{administrators.data(), 0};
  Handle restricted;
  if (!CreateRestrictedToken(process.Get(), 0, 1, &denyOnly, 0, nullptr, 0, nullptr, restricted.Out()))
    Failed("make an ordinary user's token");
  if (!ImpersonateLoggedOnUser(restricted.Get())) Failed("run as an ordinary user");
}

}  // namespace

bool RunsAsAdministrator() {
  Handle thread;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, thread.Out())) return false;
  if (GetLastError() != ERROR_NO_TOKEN) Failed("read which account the host runs as");
  return true;
}

void RunAsAdministrator(bool administrator) {
  if (administrator) {
    if (!RevertToSelf()) Failed("run as an administrator again");
    return;
  }
  if (RunsAsAdministrator()) ImpersonateOrdinaryUser();
}

}  // namespace zl::host
