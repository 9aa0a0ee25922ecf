// Files of the driver that the plug-in writes or prepares: whole-file replacement, file
// attributes, access entries and owner, and the take-ownership privilege.
#pragma once

#include <optional>
#include <vector>

#include "interface/win_types.h"

namespace zl {

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

inline constexpr DWORD GENERIC_ALL = 0x10000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD GENERIC_READ = 0x80000000;

// The well-known accounts the plug-in names in a file's security.
enum class WellKnownAccount { kAdministrators, kLocalSystem, kUsers };

// An access-allowed entry of a file's access-control list.
struct AccessEntry {
  WellKnownAccount account;
  DWORD rights;
  bool operator==(const AccessEntry&) const = default;
};

class FilePort {
 public:
  // Replaces the file at path with size bytes so that path names either the old file or
  // the complete new one: the bytes go to a temporary file beside it, which then takes the
  // file's place (ReplaceFileW), keeping the old file's access entries and attributes. On
  // failure (the last error says why) the old file is as it was.
  virtual bool ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) = 0;
  // MoveFileExW with MOVEFILE_REPLACE_EXISTING: the file at from takes the place of the
  // file at to, whether or not that exists.
  virtual bool MoveOver(const WCHAR* from, const WCHAR* to) = 0;
  // DeleteFileW.
  virtual bool RemoveFile(const WCHAR* path) = 0;

  // GetFileAttributesW: INVALID_FILE_ATTRIBUTES when they cannot be read (last error set).
  virtual DWORD GetAttributes(const WCHAR* path) = 0;
  // SetFileAttributesW.
  virtual bool SetAttributes(const WCHAR* path, DWORD attributes) = 0;
  // SetFileSecurityW with DACL_SECURITY_INFORMATION: the file's access-control list becomes
  // exactly these entries. Refused (ERROR_ACCESS_DENIED) unless the caller may change it.
  virtual bool SetAccessEntries(const WCHAR* path, const std::vector<AccessEntry>& entries) = 0;
  // SetFileSecurityW with OWNER_SECURITY_INFORMATION.
  virtual bool SetOwner(const WCHAR* path, WellKnownAccount owner) = 0;
  // AdjustTokenPrivileges on the process token's SeTakeOwnershipPrivilege: enables or
  // disables it and answers whether it was enabled before; nothing when the change could
  // not be made, a token without the privilege included (ERROR_NOT_ALL_ASSIGNED).
  virtual std::optional<bool> SetTakeOwnershipPrivilege(bool enabled) = 0;

 protected:
  ~FilePort() = default;
};

}  // namespace zl
