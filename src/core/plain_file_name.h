// Names of files and libraries read from the driver's own files: only plain file names in
// the driver's folder are used, so that a changed capability file or configuration INI
// cannot point the plug-in at a file elsewhere.
#pragma once

#include <optional>

#include "interface/win_types.h"

namespace zl {

// A name without a folder part, drive, UNC prefix, "..", stream (":"), wildcard or control
// character, that is not a device name (CON, NUL, COM1, LPT1 …, with or without an
// extension) and does not end in a full stop or a blank.
bool IsPlainFileName(WStringView name);

// A plain file name with the extension of a WinHelp file (".hlp", any letter case).
bool IsHelpFileName(WStringView name);

// folder (ending in a separator) followed by name, when name is plain and the whole path,
// its "." and ".." parts resolved, still lies inside folder; nothing otherwise.
std::optional<WString> PathInFolder(WStringView folder, WStringView name);

}  // namespace zl
