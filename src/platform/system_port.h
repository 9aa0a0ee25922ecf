// Small services of the operating system.
#pragma once

#include <optional>
#include <string>

#include "interface/win_types.h"

namespace zl {

struct OsVersion {
  DWORD major = 0;
  DWORD minor = 0;
};

class SystemPort {
 public:
  virtual DWORD TickCount() = 0;
  virtual std::optional<OsVersion> Version() = 0;
  virtual DWORD LastError() = 0;
  virtual void SetLastError(DWORD error) = 0;
  // Conversions between UTF-16 and the ANSI code page. Characters the code page lacks are
  // replaced as the system does.
  virtual std::string ToAnsi(WStringView text) = 0;
  virtual WString FromAnsi(std::string_view text) = 0;

 protected:
  ~SystemPort() = default;
};

}  // namespace zl
