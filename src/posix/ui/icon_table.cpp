/*
 * Turns icon resources into handles, each being the address of a LoadedIcon. Load keeps an icon in
 * two places: the map owns it and finds it again by module and id, and the set lets Find recognise
 * the handle. Nothing is removed from either, so a handle lasts as long as the table.
 */
#include "posix/ui/icon_table.h"

namespace zl::posix::ui {

HICON IconTable::Load(const ModuleResources& resources, UINT id, std::string* error) {
  // The address of the resources is part of the key, so it must stay the same for as long as the
  // table is used.
  const auto key = std::make_pair(&resources, id);
  if (const auto found = icons_.find(key); found != icons_.end()) return found->second.get();
  const std::span<const BYTE> bytes = resources.IconFile(id);
  if (bytes.empty()) {
    *error = resources.Name() + " has no icon " + std::to_string(id);
    return nullptr;
  }
  const auto file = gfx::IconFile::Parse(bytes, error);
  if (!file) return nullptr;
  auto icon = std::make_unique<LoadedIcon>();
  std::string ignored;  // an icon may lack one of the sizes
  icon->large = file->Image(32, &ignored);
  icon->small = file->Image(16, &ignored);
  if (!icon->large && !icon->small) {
    *error = resources.Name() + ": icon " + std::to_string(id) + " has neither a 32 x 32 nor a 16 x 16 image";
    return nullptr;
  }
  LoadedIcon* handle = icon.get();
  icons_.emplace(key, std::move(icon));
  handles_.insert(handle);
  return handle;
}

const LoadedIcon* IconTable::Find(HICON icon) const {
  // The pointer is looked up before it is cast, so a foreign handle is never dereferenced.
  return handles_.count(icon) != 0 ? static_cast<const LoadedIcon*>(icon) : nullptr;
}

}  // namespace zl::posix::ui
