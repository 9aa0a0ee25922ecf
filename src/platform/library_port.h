// Loading libraries and finding their exports.
#pragma once

#include "interface/win_types.h"

namespace zl {

class LibraryPort {
 public:
  // Loads a library by file name or path; null when it cannot be loaded (last error set).
  virtual HMODULE Load(const WCHAR* nameOrPath) = 0;
  virtual void* FindExport(HMODULE library, const char* name) = 0;
  virtual void Release(HMODULE library) = 0;
  // The full path of a loaded module; null names the program's executable.
  virtual WString ModulePath(HMODULE library) = 0;

 protected:
  ~LibraryPort() = default;
};

}  // namespace zl
