// The driver files' security and the process's account and take-ownership privilege, as the
// scenarios set and read them. On Linux they are the POSIX stand-in's records; on Windows,
// the system's own.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "interface/win_types.h"

namespace zl::host {

struct SecurityRecord {
  std::string owner;
  DWORD attributes = 0;
  std::vector<std::pair<std::string, DWORD>> access;  // account, rights; none: inherited
};

// Each throws a HostError where the host cannot do it.
SecurityRecord ReadSecurityRecord(const std::filesystem::path& file);
void WriteSecurityRecord(const std::filesystem::path& file, const SecurityRecord& record);

struct PrivilegeState {
  bool held = true;
  bool enabled = false;
};
PrivilegeState TakeOwnershipPrivilege();
void SetTakeOwnershipPrivilege(PrivilegeState state);

bool RunsAsAdministrator();
void RunAsAdministrator(bool administrator);

}  // namespace zl::host
