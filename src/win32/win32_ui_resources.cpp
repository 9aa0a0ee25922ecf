// The strings, icons and bitmaps of a module through user32 and kernel32.
#include "win32/win32_ui.h"

#include "win32/win32_handles.h"

namespace zl::win32 {

INT Win32Resources::LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) {
  // A capacity of 0 would make LoadStringW store a pointer to the resource in the buffer.
  if (buffer == nullptr || capacity <= 0) return 0;
  buffer[0] = 0;
  return LoadStringW(As<::HINSTANCE>(module), id, Api(buffer), capacity);
}

HICON Win32Resources::LoadIconResource(HMODULE module, UINT id) {
  return LoadIconW(As<::HINSTANCE>(module), ResourceName(id));
}

const BYTE* Win32Resources::FindBitmapResource(HMODULE module, UINT id, DWORD* size) {
  if (size != nullptr) *size = 0;
  const ::HMODULE apiModule = As<::HMODULE>(module);
  const HRSRC found = FindResourceW(apiModule, ResourceName(id), MAKEINTRESOURCEW(2));  // RT_BITMAP
  const HGLOBAL loaded = found != nullptr ? LoadResource(apiModule, found) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return nullptr;
  if (size != nullptr) *size = SizeofResource(apiModule, found);
  return static_cast<const BYTE*>(bytes);
}

}  // namespace zl::win32
