// Finding the driver's capability file and configuration INI among its dependent files,
// reading the printer model's keys, and building paths in the version-3 driver folder.
#pragma once

#include "interface/win_types.h"

namespace zl {

inline constexpr std::size_t kPathUnits = 260;       // MAX_PATH
inline constexpr std::size_t kConfigIniUnits = 261;  // the caller's ConfigIni buffers
inline constexpr std::size_t kDependentListUnits = 3072;
inline constexpr std::size_t kModelSectionUnits = 64;

// Finds the CapabilityFile (the process-wide path, refreshed here) and the ConfigIni (the
// last dependent INI whose [OEMFiles] "OEMConfigFile1" is non-empty, copied into configIni,
// kConfigIniUnits units). Answers TRUE when either kind of file was seen.
BOOL FindDriverFiles(HANDLE printer, WCHAR* configIni);

// The process-wide CapabilityFile path; empty when the last search found none.
const WCHAR* CapabilityFilePath();

// The folder of the driver's ConfigIni, with its final separator; empty when the driver
// has none. The libraries a model names are looked for there and nowhere else.
WString DriverFolder(HANDLE printer);

// The printer model's section of the printer's own CapabilityFile ([Capability], keyed by
// the driver's name); empty when the driver, the file or the entry is missing. The model
// keys below are read from that same file, whichever driver was searched for last.
WString ModelSectionName(HANDLE printer);

// A key of the printer model's section: the value (cut to capacity) or an empty text.
void ReadModelString(HANDLE printer, const WCHAR* key, WCHAR* out, DWORD capacity);
// A key of the printer model's section read as an integer; 0 when anything is missing.
UINT ReadModelInt(HANDLE printer, const WCHAR* key);

// The help file's full path: the version-3 driver folder and the ConfigIni's [DependentFiles]
// "HELP" name; rebuilt by every CommonUIProp and handed to WinHelp and the driver's items.
const WCHAR* HelpFilePath();
void BuildHelpFilePath(const WCHAR* configIni);
// A copy of the help-file path in the build's heap, for the driver's items of that build:
// a later build of another driver rebuilds the process-wide path, never this copy. Null
// when the heap has no room.
WCHAR* CopyHelpFilePath(HANDLE heap);

// Writes the driver directory, "\3", "\" and name into buffer. size is the buffer's size
// in bytes on entry and the byte length of the text written (without terminator) on
// return. FALSE when the directory cannot be had (size unchanged) or the whole path does
// not fit (the buffer then holds as much of the directory and "\3" as fits).
BOOL BuildFolderPath(WCHAR* buffer, DWORD* size, const WCHAR* name);

// The path of a file the driver's files name, in the version-3 driver folder: empty when
// the name is not a plain file name (IsPlainFileName), when the whole path would leave the
// folder, or when it does not fit capacity units with its terminator.
WString DriverFolderFile(const WCHAR* name, std::size_t capacity);

}  // namespace zl
