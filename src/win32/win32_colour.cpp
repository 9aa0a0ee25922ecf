#include "win32/win32_colour.h"

#include <cstring>

#include "win32/windows_api.h"

#include <icm.h>

namespace zl::win32 {
namespace {

// The profile's name travels in a buffer of MAX_PATH units, as the plug-in always has.
constexpr std::size_t kNameUnits = 260;

// The system's DWORD is an unsigned long, ours an unsigned int of the same size.
::DWORD* ApiSize(DWORD* size) { return reinterpret_cast<::DWORD*>(size); }

}  // namespace

bool Win32Colour::ColorDirectory(WCHAR* buffer, DWORD* size) {
  return GetColorDirectoryW(nullptr, reinterpret_cast<wchar_t*>(buffer), ApiSize(size)) != FALSE;
}

bool Win32Colour::EnumProfiles(DWORD profileClass, BYTE* buffer, DWORD* size, DWORD* count) {
  ENUMTYPEW query{};
  query.dwSize = sizeof query;
  query.dwVersion = ENUM_TYPE_VERSION;
  if (profileClass != 0) {
    query.dwFields = ET_CLASS;
    query.dwClass = profileClass;
  }
  ::DWORD profiles = 0;
  const bool ok = EnumColorProfilesW(nullptr, &query, buffer, ApiSize(size), &profiles) != FALSE;
  if (count != nullptr) *count = profiles;
  return ok;
}

HPROFILE Win32Colour::OpenProfile(const WCHAR* nameOrPath) {
  wchar_t name[kNameUnits] = {};
  const std::size_t length = nameOrPath == nullptr ? 0 : std::char_traits<WCHAR>::length(nameOrPath);
  if (length == 0 || length >= kNameUnits) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::memcpy(name, nameOrPath, length * sizeof(WCHAR));
  PROFILE profile{};
  profile.dwType = PROFILE_FILENAME;
  profile.pProfileData = name;
  profile.cbDataSize = sizeof name;
  return OpenColorProfileW(&profile, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

bool Win32Colour::CloseProfile(HPROFILE profile) { return CloseColorProfile(profile) != FALSE; }

bool Win32Colour::ReadElement(HPROFILE profile, DWORD tag, DWORD offset, DWORD* size, void* buffer) {
  if (size == nullptr) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (buffer == nullptr) *size = 0;
  ::BOOL reference = FALSE;
  if (GetColorProfileElement(profile, tag, offset, ApiSize(size), buffer, &reference)) return true;
  // A size query answers the size through a failure: Windows says the (absent) buffer is
  // short, Wine sets no error at all. Any other error is a real failure.
  if (buffer == nullptr && *size != 0) {
    const ::DWORD error = GetLastError();
    if (error == ERROR_INSUFFICIENT_BUFFER || error == ERROR_SUCCESS) return true;
  }
  return false;
}

bool Win32Colour::ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD csaType, BYTE* buffer, DWORD* size,
                                  BOOL* binary) {
  return GetPS2ColorSpaceArray(profile, intent, csaType, buffer, ApiSize(size), binary) != FALSE;
}

bool Win32Colour::ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL* binary) {
  return GetPS2ColorRenderingDictionary(profile, intent, buffer, ApiSize(size), binary) != FALSE;
}

}  // namespace zl::win32
