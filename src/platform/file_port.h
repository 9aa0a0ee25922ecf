// Whole files that the plug-in writes for the driver.
#pragma once

#include "interface/win_types.h"

namespace zl {

class FilePort {
 public:
  // Replaces the file at path with size bytes so that path names either the old file or
  // the complete new one: the bytes go to a temporary file beside it, which then takes the
  // file's place. On failure (the last error says why) the old file is as it was.
  virtual bool ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) = 0;

 protected:
  ~FilePort() = default;
};

}  // namespace zl
