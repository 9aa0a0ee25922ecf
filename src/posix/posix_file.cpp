#include "posix/posix_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "posix/atomic_file.h"
#include "posix/file_security.h"
#include "posix/last_error.h"
#include "posix/native_path.h"

namespace zl::posix {
namespace {

constexpr DWORD ERROR_INVALID_OWNER = 1307;
constexpr DWORD ERROR_NOT_ALL_ASSIGNED = 1300;

// The native path of an existing regular file; empty, with the last error set, otherwise.
std::string ExistingFile(const WCHAR* path) {
  if (path == nullptr || *path == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return {};
  }
  std::string native = NativePath(path);
  struct stat status {};
  if (stat(native.c_str(), &status) != 0) {
    SetLastError(WindowsErrorFromErrno(errno));
    return {};
  }
  return native;
}

// False, with ERROR_ACCESS_DENIED, when the file at the native path exists and the process
// may not replace it (a read-only file, or one it may not write).
bool MayReplaceIfPresent(const std::string& native) {
  struct stat status {};
  if (stat(native.c_str(), &status) != 0 || ProcessMayReplace(ReadFileSecurity(native))) return true;
  SetLastError(ERROR_ACCESS_DENIED);
  return false;
}

bool Store(const std::string& path, const FileSecurity& security) {
  if (const int error = WriteFileSecurity(path, security); error != 0) {
    SetLastError(WindowsErrorFromErrno(error));
    return false;
  }
  return true;
}

}  // namespace

bool PosixFile::ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) {
  if (path == nullptr || *path == 0 || (bytes == nullptr && size != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const std::string native = NativePath(path);
  if (!MayReplaceIfPresent(native)) return false;
  const int error = ReplaceFileAtomically(native, {static_cast<const char*>(bytes), size});
  if (error != 0) SetLastError(WindowsErrorFromErrno(error));
  return error == 0;
}

bool PosixFile::MoveOver(const WCHAR* from, const WCHAR* to) {
  const std::string source = ExistingFile(from);
  if (source.empty()) return false;
  if (to == nullptr || *to == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const std::string target = NativePath(to);
  if (!MayReplaceIfPresent(target)) return false;
  if (std::rename(source.c_str(), target.c_str()) == 0) return true;
  SetLastError(WindowsErrorFromErrno(errno));
  return false;
}

bool PosixFile::RemoveFile(const WCHAR* path) {
  const std::string native = ExistingFile(path);
  if (native.empty() || !MayReplaceIfPresent(native)) return false;
  if (std::remove(native.c_str()) == 0) return true;
  SetLastError(WindowsErrorFromErrno(errno));
  return false;
}

DWORD PosixFile::GetAttributes(const WCHAR* path) {
  const std::string native = ExistingFile(path);
  return native.empty() ? INVALID_FILE_ATTRIBUTES : ReadFileSecurity(native).attributes;
}

bool PosixFile::SetAttributes(const WCHAR* path, DWORD attributes) {
  const std::string native = ExistingFile(path);
  if (native.empty()) return false;
  FileSecurity security = ReadFileSecurity(native);
  security.attributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return Store(native, security);
}

bool PosixFile::SetAccessEntries(const WCHAR* path, const std::vector<AccessEntry>& entries) {
  const std::string native = ExistingFile(path);
  if (native.empty()) return false;
  FileSecurity security = ReadFileSecurity(native);
  if (!ProcessMayChangeAccess(security)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  security.access.clear();
  for (const AccessEntry& entry : entries) security.access.emplace_back(AccountName(entry.account), entry.rights);
  return Store(native, security);
}

bool PosixFile::SetOwner(const WCHAR* path, WellKnownAccount owner) {
  const std::string native = ExistingFile(path);
  if (native.empty()) return false;
  // An administrator may make only the administrators the owner.
  if (owner != WellKnownAccount::kAdministrators) {
    SetLastError(ERROR_INVALID_OWNER);
    return false;
  }
  FileSecurity security = ReadFileSecurity(native);
  if (!ProcessMayChangeAccess(security) && !ProcessTakeOwnershipPrivilege().enabled) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  security.owner = AccountName(owner);
  return Store(native, security);
}

std::optional<bool> PosixFile::SetTakeOwnershipPrivilege(bool enabled) {
  TakeOwnershipPrivilege& privilege = ProcessTakeOwnershipPrivilege();
  if (!privilege.held) {
    SetLastError(ERROR_NOT_ALL_ASSIGNED);
    return std::nullopt;
  }
  const bool previous = privilege.enabled;
  privilege.enabled = enabled;
  SetLastError(ERROR_SUCCESS);
  return previous;
}

}  // namespace zl::posix
