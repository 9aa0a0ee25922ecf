// Private-profile (INI) files through the Windows private-profile functions.
#pragma once

#include "platform/profile_port.h"

namespace zl::win32 {

class Win32Profile final : public ProfilePort {
 public:
  DWORD ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out, DWORD capacity,
                   const WCHAR* file) override;
  UINT ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) override;
  bool WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) override;
  bool WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) override;
};

}  // namespace zl::win32
