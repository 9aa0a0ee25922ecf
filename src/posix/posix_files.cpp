#include "posix/posix_files.h"

#include "posix/atomic_file.h"
#include "posix/last_error.h"
#include "posix/native_path.h"

namespace zl::posix {

bool PosixFiles::ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) {
  // Null bytes are accepted only together with size 0, which stands for empty content.
  if (path == nullptr || *path == 0 || (bytes == nullptr && size != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const int error = ReplaceFileAtomically(NativePath(path), {static_cast<const char*>(bytes), size});
  if (error != 0) SetLastError(WindowsErrorFromErrno(error));
  return error == 0;
}

}  // namespace zl::posix
