// Opening a driver file to ordinary users: the administrators and the system keep full
// control, the users get the rights given, nothing more.
#pragma once

#include "interface/win_types.h"

namespace zl {

// Gives the file its access entries. When the change is refused, the administrators take
// the file's ownership (with the take-ownership privilege if they must, restored to its
// previous state afterwards) and the entries are applied again. FALSE when the file is
// missing or the entries could not be applied.
BOOL SecureFile(const WCHAR* path, DWORD usersRights);

}  // namespace zl
