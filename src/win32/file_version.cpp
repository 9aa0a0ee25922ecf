// A DLL's version resource through the system's version functions.
#include <string>
#include <vector>

#include "install/setup_files.h"
#include "win32/windows_api.h"

namespace zl {
namespace {

using win32::ApiText;

// Overlaid on the resource's translation data, so the field order and the two 16-bit sizes must
// stay.
struct Translation {
  WORD language;
  WORD codePage;
};

// Fills the digits from the right, taking the low four bits each time and keeping leading zeros:
// 0x04B0 gives "04b0".
std::wstring Hex4(WORD value) {
  static const wchar_t digits[] = L"0123456789abcdef";
  std::wstring text(4, L'0');
  for (int i = 3; i >= 0; --i, value = static_cast<WORD>(value >> 4))
    text[static_cast<std::size_t>(i)] = digits[value & 0xF];
  return text;
}

// A text of the translation's StringFileInfo block; empty when it has none.
WString VersionText(std::vector<BYTE>& data, const Translation& translation, const wchar_t* name) {
  // For language 0x0409 and code page 0x04B0 the path to the company name is
  // \StringFileInfo\040904b0\CompanyName.
  const std::wstring path =
      L"\\StringFileInfo\\" + Hex4(translation.language) + Hex4(translation.codePage) + L"\\" + name;
  void* value = nullptr;
  UINT units = 0;
  if (VerQueryValueW(data.data(), path.c_str(), &value, &units) == FALSE || value == nullptr || units == 0) return {};
  return win32::FromApi(static_cast<const wchar_t*>(value));
}

}  // namespace

// Nothing comes back when the resource or its fixed block cannot be read; without a translation
// the numbers are still returned and the texts stay empty.
std::optional<FileVersion> ReadFileVersion(const WCHAR* path) {
  ::DWORD ignored = 0;
  const ::DWORD size = GetFileVersionInfoSizeW(ApiText(path), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<BYTE> data(size);
  if (GetFileVersionInfoW(ApiText(path), 0, size, data.data()) == FALSE) return std::nullopt;

  // Each successful query points value into data, so data must outlive every use of it.
  void* value = nullptr;
  UINT bytes = 0;
  if (VerQueryValueW(data.data(), L"\\", &value, &bytes) == FALSE || bytes < sizeof(VS_FIXEDFILEINFO)) {
    ::SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return std::nullopt;
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  FileVersion version;
  // Each DWORD packs two 16-bit parts: a version starting with 5.2 has 0x00050002 in its high
  // half.
  version.fileVersionHigh = fixed->dwFileVersionMS;
  version.fileVersionLow = fixed->dwFileVersionLS;
  version.productVersionHigh = fixed->dwProductVersionMS;
  version.productVersionLow = fixed->dwProductVersionLS;

  if (VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &bytes) == FALSE ||
      bytes < sizeof(Translation))
    return version;
  // The block may list several translations; only the first is used for the texts.
  const Translation translation = *static_cast<const Translation*>(value);
  version.companyName = VersionText(data, translation, L"CompanyName");
  version.fileDescription = VersionText(data, translation, L"FileDescription");
  version.fileVersion = VersionText(data, translation, L"FileVersion");
  version.productName = VersionText(data, translation, L"ProductName");
  version.productVersion = VersionText(data, translation, L"ProductVersion");
  version.originalFilename = VersionText(data, translation, L"OriginalFilename");
  return version;
}

}  // namespace zl
