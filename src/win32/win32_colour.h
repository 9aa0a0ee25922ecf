// Colour management through the system's colour-management functions (mscms).
#pragma once

#include "platform/colour_port.h"

namespace zl::win32 {

class Win32Colour final : public ColourPort {
 public:
  bool ColorDirectory(WCHAR* buffer, DWORD* size) override;
  bool EnumProfiles(DWORD profileClass, BYTE* buffer, DWORD* size, DWORD* count) override;
  HPROFILE OpenProfile(const WCHAR* nameOrPath) override;
  bool CloseProfile(HPROFILE profile) override;
  bool ReadElement(HPROFILE profile, DWORD tag, DWORD offset, DWORD* size, void* buffer) override;
  bool ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD csaType, BYTE* buffer, DWORD* size, BOOL* binary) override;
  bool ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL* binary) override;
};

}  // namespace zl::win32
