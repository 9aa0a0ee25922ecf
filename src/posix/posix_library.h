// Libraries on POSIX: dlopen with the Windows naming habits the plug-in has.
#pragma once

#include "platform/library_port.h"

namespace zl::posix {

class PosixLibrary final : public LibraryPort {
 public:
  // Backslashes count as separators. A name ending in ".dll" that does not load as it
  // stands is tried again as the shared object of the same name ending in ".so", so a
  // driver's configuration can name its libraries the same way on both platforms.
  HMODULE Load(const WCHAR* nameOrPath) override;
  // A shared object is looked up by its path alone, so only the relative path is refused.
  HMODULE LoadFromFolder(const WCHAR* fullPath) override;
  // The stand-in's resources are data of the shared object itself, which cannot be had
  // without loading it: the object is loaded as LoadFromFolder does.
  HMODULE LoadResources(const WCHAR* fullPath) override;
  void* FindExport(HMODULE library, const char* name) override;
  void Release(HMODULE library) override;
  WString ModulePath(HMODULE library) override;
};

}  // namespace zl::posix
