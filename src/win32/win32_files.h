// Whole files through the Windows file functions: a temporary file beside the file, moved
// over it.
#pragma once

#include "platform/file_port.h"

namespace zl::win32 {

class Win32Files final : public FilePort {
 public:
  bool ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) override;
};

}  // namespace zl::win32
