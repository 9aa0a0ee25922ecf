// The icons LoadIcon hands out: one shared handle per icon resource of a module, valid for
// the process, holding the icon's large (32 x 32) and small (16 x 16) images.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "interface/win_types.h"
#include "posix/ui/gfx/icon.h"
#include "posix/ui/module_resources.h"

namespace zl::posix::ui {

struct LoadedIcon {
  std::optional<gfx::Icon> large;
  std::optional<gfx::Icon> small;
};

class IconTable {
 public:
  // The icon's handle; null when the module has no such icon or its file cannot be read
  // (the reason in error).
  HICON Load(const ModuleResources& resources, UINT id, std::string* error);
  // The icon behind a handle this table gave out; null for any other handle.
  const LoadedIcon* Find(HICON icon) const;

 private:
  std::map<std::pair<const ModuleResources*, UINT>, std::unique_ptr<LoadedIcon>> icons_;
  std::set<const void*> handles_;
};

}  // namespace zl::posix::ui
