// The resources of a module (strings, icons, bitmaps) other than dialog templates, which the
// dialog port builds itself. Kept apart because both modules, the plug-in and the support
// library, are read through it. Each operation has the semantics of the Windows functions
// named beside it.
#pragma once

#include "interface/win_types.h"

namespace zl {

class ResourcePort {
 public:
  // LoadStringW: copies at most capacity - 1 units and a terminator; answers the units
  // copied (0 when the string is missing).
  virtual INT LoadText(HMODULE module, UINT id, WCHAR* buffer, INT capacity) = 0;
  // LoadIconW: a shared icon, valid while the module is loaded; null when missing.
  virtual HICON LoadIconResource(HMODULE module, UINT id) = 0;
  // FindResourceW, LoadResource, LockResource and SizeofResource of a bitmap (RT_BITMAP):
  // the packed DIB (BITMAPINFOHEADER, colour table, bits) and its size; null when missing.
  // The bytes are valid while the module is loaded.
  virtual const BYTE* FindBitmapResource(HMODULE module, UINT id, DWORD* size) = 0;

 protected:
  ~ResourcePort() = default;
};

}  // namespace zl
