// The resources of a loaded module: its embedded compiled resources (resource_bundle.h)
// read once and kept for the process, as the Windows resource functions find a module's
// resource section.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "interface/win_types.h"
#include "posix/ui/dialog_template.h"
#include "posix/ui/resource_bundle.h"

namespace zl::posix::ui {

class ModuleResources {
 public:
  // The resources of a loaded module (null: the program itself). Null when the module has
  // no bundle or its resources do not read, with the reason in error.
  static const ModuleResources* Of(HMODULE module, std::string* error);
  // Reads a bundle; null with the reason in error when a resource is truncated, lies
  // about its sizes or is defined twice.
  static std::unique_ptr<ModuleResources> Read(const ZlResourceBundle& bundle, std::string* error);

  const std::string& Name() const { return name_; }
  const std::map<UINT, DialogTemplate>& Dialogs() const { return dialogs_; }
  const DialogTemplate* Dialog(UINT id) const;
  const WString* String(UINT id) const;
  // A bitmap as RT_BITMAP holds it: a packed DIB (no BITMAPFILEHEADER). Empty when missing.
  std::span<const BYTE> Bitmap(UINT id) const;
  // An icon as the .ico file its group and images were compiled from. Empty when missing.
  std::span<const BYTE> IconFile(UINT id) const;

 private:
  ModuleResources() = default;
  void Read(std::span<const BYTE> bytes);

  std::string name_;
  std::map<UINT, DialogTemplate> dialogs_;
  std::map<UINT, WString> strings_;
  std::map<UINT, std::vector<BYTE>> bitmaps_;
  std::map<UINT, std::vector<BYTE>> icons_;
};

}  // namespace zl::posix::ui
