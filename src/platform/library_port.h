// Loading libraries and finding their exports.
#pragma once

#include "interface/win_types.h"

namespace zl {

class LibraryPort {
 public:
  // Loads a library by file name or path; null when it cannot be loaded (last error set).
  virtual HMODULE Load(const WCHAR* nameOrPath) = 0;
  // LoadLibraryExW with LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32: the
  // library at a full path, and what it depends on from its own folder and the system
  // folder only (never the current folder, the program's folder or PATH). A relative path
  // is refused (ERROR_INVALID_PARAMETER).
  virtual HMODULE LoadFromFolder(const WCHAR* fullPath) = 0;
  // LoadLibraryExW with LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE: the
  // library at a full path mapped for its resources only; none of its code runs and no
  // export can be found in it. Released with Release.
  virtual HMODULE LoadResources(const WCHAR* fullPath) = 0;
  virtual void* FindExport(HMODULE library, const char* name) = 0;
  virtual void Release(HMODULE library) = 0;
  // The full path of a loaded module; null names the program's executable.
  virtual WString ModulePath(HMODULE library) = 0;

 protected:
  ~LibraryPort() = default;
};

}  // namespace zl
