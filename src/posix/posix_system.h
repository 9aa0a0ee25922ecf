// Small operating-system services on POSIX.
#pragma once

#include "platform/system_port.h"

namespace zl::posix {

class PosixSystem final : public SystemPort {
 public:
  DWORD TickCount() override;
  // The stand-in reports a current Windows version, 10.0, unless told another.
  std::optional<OsVersion> Version() override;
  void ReportVersion(OsVersion version) { version_ = version; }
  DWORD LastError() override;
  void SetLastError(DWORD error) override;
  // In the stand-ins' ANSI code page (ansi_code_page.h).
  std::string ToAnsi(WStringView text) override;
  WString FromAnsi(std::string_view text) override;

 private:
  OsVersion version_{10, 0};
};

}  // namespace zl::posix
