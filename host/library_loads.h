// Counts the libraries loaded through the platform's library port while it is installed,
// so that a scenario can tell a library loaded again from one kept loaded: a second load
// of a loaded library answers the same handle, so handles cannot tell them apart.
#pragma once

#include <map>
#include <string>

#include "platform/library_port.h"

namespace zl::host {

class LibraryLoads final : public LibraryPort {
 public:
  // Stands in for the platform's library port until this goes.
  LibraryLoads();
  ~LibraryLoads();
  LibraryLoads(const LibraryLoads&) = delete;
  LibraryLoads& operator=(const LibraryLoads&) = delete;

  HMODULE Load(const WCHAR* nameOrPath) override;
  HMODULE LoadFromFolder(const WCHAR* fullPath) override;
  HMODULE LoadResources(const WCHAR* fullPath) override;
  void* FindExport(HMODULE library, const char* name) override;
  void Release(HMODULE library) override;
  WString ModulePath(HMODULE library) override;

  // Successful loads of the library with this file name (any folder) so far.
  std::size_t LoadsOf(const std::string& fileName) const;

 private:
  HMODULE Counted(HMODULE library, const WCHAR* path);

  LibraryPort* adapter_;
  std::map<std::string, std::size_t> loads_;  // by file name
};

}  // namespace zl::host
