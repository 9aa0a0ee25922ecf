#include "posix/ui/module_resources.h"

#include <dlfcn.h>

#include <map>
#include <string_view>

namespace zl::posix::ui {
namespace {

constexpr std::size_t kBitmapFileHeaderSize = 14;

const ZlResourceFile* FindFile(const ZlResourceBundle& bundle, std::string_view name) {
  for (std::size_t i = 0; i < bundle.fileCount; ++i)
    if (name == bundle.files[i].name) return &bundle.files[i];
  return nullptr;
}

const ZlResourceBundle* BundleOf(HMODULE module) {
  static void* const program = dlopen(nullptr, RTLD_NOW);
  void* handle = module != nullptr ? module : program;
  const auto accessor = reinterpret_cast<ResourceAccessor>(dlsym(handle, kResourceAccessor));
  return accessor != nullptr ? accessor() : nullptr;
}

}  // namespace

std::unique_ptr<ModuleResources> ModuleResources::Read(const ZlResourceBundle& bundle, std::string* error) {
  std::unique_ptr<ModuleResources> resources(new ModuleResources);
  resources->name_ = bundle.scriptName;
  const auto readInclude = [&bundle](const std::string& name) -> std::optional<std::string> {
    const ZlResourceFile* file = FindFile(bundle, name);
    if (file == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(file->bytes), file->size);
  };
  std::string why;
  auto script = ParseResourceScript(
      std::string_view(reinterpret_cast<const char*>(bundle.script), bundle.scriptSize), readInclude, &why);
  if (!script) {
    *error = resources->name_ + ", " + why;
    return nullptr;
  }
  resources->script_ = std::move(*script);

  for (const auto& [id, name] : resources->script_.bitmaps) {
    const ZlResourceFile* file = FindFile(bundle, name);
    if (file == nullptr || file->size <= kBitmapFileHeaderSize || file->bytes[0] != 'B' || file->bytes[1] != 'M') {
      *error = resources->name_ + ": bitmap " + std::to_string(id) + " (" + name + ") is not a BMP file";
      return nullptr;
    }
    resources->bitmaps_[id].assign(file->bytes + kBitmapFileHeaderSize, file->bytes + file->size);
  }
  for (const auto& [id, name] : resources->script_.icons) {
    const ZlResourceFile* file = FindFile(bundle, name);
    if (file == nullptr) {
      *error = resources->name_ + ": icon " + std::to_string(id) + " (" + name + ") is missing";
      return nullptr;
    }
    resources->icons_[id].assign(file->bytes, file->bytes + file->size);
  }
  return resources;
}

const ModuleResources* ModuleResources::Of(HMODULE module, std::string* error) {
  // Kept by content: a module loaded again, or at another address, shares its entry, and
  // nothing here points into a module that may be unloaded.
  static std::map<std::string, std::unique_ptr<ModuleResources>> cache;
  const ZlResourceBundle* bundle = BundleOf(module);
  if (bundle == nullptr) {
    *error = "the module has no embedded resources";
    return nullptr;
  }
  const auto found = cache.find(bundle->digest);
  if (found != cache.end()) return found->second.get();
  auto resources = Read(*bundle, error);
  if (resources == nullptr) return nullptr;
  return cache.emplace(bundle->digest, std::move(resources)).first->second.get();
}

const DialogTemplate* ModuleResources::Dialog(UINT id) const {
  const auto it = script_.dialogs.find(id);
  return it == script_.dialogs.end() ? nullptr : &it->second;
}

const WString* ModuleResources::String(UINT id) const {
  const auto it = script_.strings.find(id);
  return it == script_.strings.end() ? nullptr : &it->second;
}

std::span<const BYTE> ModuleResources::Bitmap(UINT id) const {
  const auto it = bitmaps_.find(id);
  return it == bitmaps_.end() ? std::span<const BYTE>() : std::span<const BYTE>(it->second);
}

std::span<const BYTE> ModuleResources::IconFile(UINT id) const {
  const auto it = icons_.find(id);
  return it == icons_.end() ? std::span<const BYTE>() : std::span<const BYTE>(it->second);
}

}  // namespace zl::posix::ui
