// The POSIX stand-in for writing whole files: a temporary file beside the file, renamed
// over it (atomic_file.h).
#pragma once

#include "platform/file_port.h"

namespace zl::posix {

class PosixFiles final : public FilePort {
 public:
  bool ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) override;
};

}  // namespace zl::posix
