// The thread's last error of the POSIX stand-ins, in Windows error codes, as GetLastError
// and SetLastError keep it on Windows.
#pragma once

#include "interface/com.h"
#include "interface/win_types.h"

namespace zl::posix {

// Windows error codes the stand-ins report besides those of interface/com.h.
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;

void SetLastError(DWORD error);
DWORD LastError();

// The Windows error code closest to a POSIX errno value. A missing file gives
// ERROR_FILE_NOT_FOUND; a missing or non-directory folder on the way, ERROR_PATH_NOT_FOUND.
DWORD WindowsErrorFromErrno(int error);

}  // namespace zl::posix
