// The resources of a loaded module: its embedded bundle (resource_bundle.h) read once and
// kept for the process, as the Windows resource functions find a module's resource section.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "interface/win_types.h"
#include "posix/ui/resource_bundle.h"
#include "posix/ui/resource_script.h"

namespace zl::posix::ui {

class ModuleResources {
 public:
  // The resources of a loaded module (null: the program itself). Null when the module has
  // no bundle or its script does not read, with the reason in error.
  static const ModuleResources* Of(HMODULE module, std::string* error);
  // Reads a bundle; null with the reason in error when its script or files are unusable.
  static std::unique_ptr<ModuleResources> Read(const ZlResourceBundle& bundle, std::string* error);

  const std::string& Name() const { return name_; }
  const ResourceScript& Script() const { return script_; }
  const DialogTemplate* Dialog(UINT id) const;
  const WString* String(UINT id) const;
  // A bitmap as RT_BITMAP holds it: the file without its 14-byte BITMAPFILEHEADER (the
  // packed DIB). Empty when missing.
  std::span<const BYTE> Bitmap(UINT id) const;
  // An icon's .ico file. Empty when missing.
  std::span<const BYTE> IconFile(UINT id) const;

 private:
  ModuleResources() = default;

  std::string name_;
  ResourceScript script_;
  std::map<UINT, std::vector<BYTE>> bitmaps_;
  std::map<UINT, std::vector<BYTE>> icons_;
};

}  // namespace zl::posix::ui
