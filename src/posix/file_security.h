// The security of a file as the POSIX stand-in keeps it, since POSIX files have neither
// access-control lists nor Windows attributes: a small record beside the file
// (".NAME.security"), lines "owner=ACCOUNT", "attributes=0xHEX" and one "access=ACCOUNT:0xRIGHTS"
// per access-allowed entry. A file without a record is owned by the administrators, has
// the archive attribute and the folder's inherited access (no entries of its own).
//
// The process plays an administrator unless told otherwise (ProcessUser): it may change a file's access entries when
// the administrators own the file or have full control of it, and take its ownership when it may change its entries or
// has enabled the take-ownership privilege.
#pragma once

#include <string>
#include <vector>

#include "platform/file_port.h"

namespace zl::posix {

struct FileSecurity {
  std::string owner = "Administrators";
  DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;
  std::vector<std::pair<std::string, DWORD>> access;
};

// The account names records use: Administrators, SYSTEM, Users (and any other name a test
// writes, such as TrustedInstaller).
const char* AccountName(WellKnownAccount account);

// The record of the file at path (native); the defaults when it has none.
FileSecurity ReadFileSecurity(const std::string& path);
// Replaces the record atomically; answers 0 or an errno value.
int WriteFileSecurity(const std::string& path, const FileSecurity& security);

// The account the process runs as, which tests and the host may set: an administrator (the
// default; a member of Administrators and of Users) or an ordinary user (of Users only).
enum class ProcessAccount { kAdministrator, kOrdinaryUser };
ProcessAccount& ProcessUser();

// Whether the process may write the file's data, as Windows decides it: an access entry of
// the file's own for an account the process belongs to grants write or full control. A
// file without entries of its own has the access its folder passes on: in the driver's
// folder, full control for administrators and reading only for ordinary users.
bool ProcessMayWrite(const FileSecurity& security);

// Whether the process may replace, overwrite or delete the file, as Windows decides it: not
// when the file is read-only, whoever the process is, nor when it may not write it.
bool ProcessMayReplace(const FileSecurity& security);

// Whether the process may change the file's access entries: when an account it belongs to
// owns the file or has full control of it.
bool ProcessMayChangeAccess(const FileSecurity& security);

// The process token's take-ownership privilege, which tests and the host may set.
struct TakeOwnershipPrivilege {
  bool held = true;
  bool enabled = false;
};
TakeOwnershipPrivilege& ProcessTakeOwnershipPrivilege();

}  // namespace zl::posix
