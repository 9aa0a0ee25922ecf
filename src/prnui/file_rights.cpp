#include "prnui/file_rights.h"

#include "interface/com.h"
#include "platform/platform.h"

namespace zl {
namespace {

// Makes the administrators the file's owner, enabling the take-ownership privilege when the
// plain change is refused. previousPrivilege holds the privilege's state before it was
// enabled here, nothing when it was left alone.
bool TakeOwnership(const WCHAR* path, std::optional<bool>& previousPrivilege) {
  if (Files().SetOwner(path, WellKnownAccount::kAdministrators)) return true;
  previousPrivilege = Files().SetTakeOwnershipPrivilege(true);
  if (!previousPrivilege) return false;
  return Files().SetOwner(path, WellKnownAccount::kAdministrators);
}

}  // namespace

BOOL SecureFile(const WCHAR* path, DWORD usersRights) {
  const std::vector<AccessEntry> entries = {
      {WellKnownAccount::kAdministrators, GENERIC_ALL},
      {WellKnownAccount::kLocalSystem, GENERIC_ALL},
      {WellKnownAccount::kUsers, usersRights},
  };
  // A missing file has no owner to take.
  if (Files().GetAttributes(path) == INVALID_FILE_ATTRIBUTES) return FALSE;
  if (Files().SetAccessEntries(path, entries)) return TRUE;

  std::optional<bool> previousPrivilege;
  const bool owned = TakeOwnership(path, previousPrivilege);
  const bool applied = owned && Files().SetAccessEntries(path, entries);
  if (previousPrivilege) Files().SetTakeOwnershipPrivilege(*previousPrivilege);
  return applied ? TRUE : FALSE;
}

}  // namespace zl
