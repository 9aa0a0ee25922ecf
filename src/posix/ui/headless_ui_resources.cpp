// The resource port on the headless toolkit: strings, icons and bitmaps of the modules'
// embedded resources.
#include <algorithm>
#include <span>
#include <string>

#include "posix/last_error.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/ui_errors.h"

namespace zl::posix::ui {

INT HeadlessUi::LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) {
  if (buffer == nullptr || capacity <= 0) return 0;
  // Terminated at once, so that a failed lookup leaves an empty text instead of old contents.
  buffer[0] = 0;
  std::string error;
  const ModuleResources* resources = ModuleResources::Of(module, &error);
  const WString* text = resources != nullptr ? resources->String(id) : nullptr;
  if (text == nullptr) {
    SetLastError(resources == nullptr ? ERROR_RESOURCE_DATA_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // One unit is kept for the terminator: with capacity 8, a text of 10 units is cut to 7 and the 0
  // goes into buffer[7]. The cut sets no error, and the count returned leaves out the terminator.
  const std::size_t count = std::min<std::size_t>(text->size(), static_cast<std::size_t>(capacity) - 1);
  std::copy_n(text->begin(), count, buffer);
  buffer[count] = 0;
  return static_cast<INT>(count);
}

HICON HeadlessUi::LoadIconResource(HMODULE module, UINT id) {
  std::string error;
  const ModuleResources* resources = ModuleResources::Of(module, &error);
  // An icon that is present but fails to load gives the same last error as a missing one; the text
  // in error is dropped.
  const HICON icon = resources != nullptr ? icons_.Load(*resources, id, &error) : nullptr;
  if (icon == nullptr)
    SetLastError(resources == nullptr ? ERROR_RESOURCE_DATA_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
  return icon;
}

const BYTE* HeadlessUi::FindBitmapResource(HMODULE module, UINT id, DWORD* size) {
  std::string error;
  const ModuleResources* resources = ModuleResources::Of(module, &error);
  const std::span<const BYTE> bitmap = resources != nullptr ? resources->Bitmap(id) : std::span<const BYTE>();
  // Written on failure too, as 0.
  if (size != nullptr) *size = static_cast<DWORD>(bitmap.size());
  if (bitmap.empty()) {
    SetLastError(resources == nullptr ? ERROR_RESOURCE_DATA_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // Points at the bytes the module's resources hold; no copy is made, so the caller must not free
  // them.
  return bitmap.data();
}

}  // namespace zl::posix::ui
