// The POSIX stand-in for the driver's files: whole files written through a temporary file
// renamed over them (atomic_file.h), attributes, owner and access entries kept in a
// security record beside each file (file_security.h).
#pragma once

#include "platform/file_port.h"

namespace zl::posix {

class PosixFile final : public FilePort {
 public:
  bool ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) override;
  bool MoveOver(const WCHAR* from, const WCHAR* to) override;
  bool RemoveFile(const WCHAR* path) override;
  DWORD GetAttributes(const WCHAR* path) override;
  bool SetAttributes(const WCHAR* path, DWORD attributes) override;
  bool SetAccessEntries(const WCHAR* path, const std::vector<AccessEntry>& entries) override;
  bool SetOwner(const WCHAR* path, WellKnownAccount owner) override;
  std::optional<bool> SetTakeOwnershipPrivilege(bool enabled) override;
};

}  // namespace zl::posix
