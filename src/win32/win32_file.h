// The driver's files through the Windows file and security functions: whole files through
// a temporary file beside the file, moved over it; attributes; access entries and owner
// (win32_file_security.cpp).
#pragma once

#include "platform/file_port.h"

namespace zl::win32 {

class Win32File final : public FilePort {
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

}  // namespace zl::win32
