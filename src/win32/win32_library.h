// Libraries through the Windows loader.
#pragma once

#include "platform/library_port.h"

namespace zl::win32 {

class Win32Library final : public LibraryPort {
 public:
  HMODULE Load(const WCHAR* nameOrPath) override;
  HMODULE LoadFromFolder(const WCHAR* fullPath) override;
  HMODULE LoadResources(const WCHAR* fullPath) override;
  void* FindExport(HMODULE library, const char* name) override;
  void Release(HMODULE library) override;
  // Empty when the module is not loaded (the last error says why).
  WString ModulePath(HMODULE library) override;
};

}  // namespace zl::win32
