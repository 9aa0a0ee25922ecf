// Small operating-system services through the Windows API.
#pragma once

#include "platform/system_port.h"

namespace zl::win32 {

class Win32System final : public SystemPort {
 public:
  DWORD TickCount() override;
  // The version the system really runs, which GetVersionExW hides from programs without a
  // compatibility manifest; GetVersionExW answers where ntdll lacks RtlGetVersion.
  std::optional<OsVersion> Version() override;
  DWORD LastError() override;
  void SetLastError(DWORD error) override;
  // Through the ANSI code page (CP_ACP); a text too long for the API converts to nothing,
  // with ERROR_INVALID_PARAMETER.
  std::string ToAnsi(WStringView text) override;
  WString FromAnsi(std::string_view text) override;
};

}  // namespace zl::win32
