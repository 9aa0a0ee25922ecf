/*
 * Finds the resource bundle a loaded module exports, parses it once per digest and serves lookups
 * by number from the maps filled then. Of resolves the module and asks its cache; on a miss the
 * static Read makes an object and the private Read fills it. A format error anywhere in the bundle
 * gives a null result and a message. What the lookups return points into the object's own maps, so
 * it lives as long as the object.
 */
#include "posix/ui/module_resources.h"

#include <dlfcn.h>

#include "posix/ui/byte_reader.h"
#include "posix/ui/icon_group.h"
#include "posix/ui/res_file.h"
#include "posix/ui/string_block.h"

namespace zl::posix::ui {
namespace {

const ZlResourceBundle* BundleOf(HMODULE module) {
  static void* const program = dlopen(nullptr, RTLD_NOW);
  void* handle = module != nullptr ? module : program;
  const auto accessor = reinterpret_cast<ResourceAccessor>(dlsym(handle, kResourceAccessor));
  return accessor != nullptr ? accessor() : nullptr;
}

template <typename Value>
void AddOnce(std::map<UINT, Value>& map, UINT id, Value value, const char* kind, ByteReader& file) {
  // emplace leaves an existing entry as it is, so without this check a second definition would
  // vanish silently.
  if (!map.emplace(id, std::move(value)).second)
    file.Fail(std::string(kind) + " " + std::to_string(id) + " is defined twice");
}

// A packed DIB: a header of at least the 12 bytes of BITMAPCOREHEADER that gives its own
// size, inside the data.
void CheckBitmap(UINT id, std::span<const BYTE> data) {
  ByteReader dib(data, "bitmap " + std::to_string(id));
  const DWORD headerSize = dib.Dword("the header size");
  // With 30 bytes of data, a claimed header of 40 bytes fails the second test and one of 8 bytes
  // fails the first.
  if (headerSize < 12 || headerSize > data.size())
    dib.Fail("the header claims " + std::to_string(headerSize) + " bytes");
}

}  // namespace

void ModuleResources::Read(std::span<const BYTE> bytes) {
  ByteReader file(bytes, name_);
  // Both maps hold views into bytes and serve this call only; what is kept in the members must be
  // copied.
  std::map<UINT, std::span<const BYTE>> images;
  std::map<UINT, std::span<const BYTE>> groups;
  for (const ResourceEntry& entry : ReadResFile(bytes, name_)) {
    // The toolkit finds resources by number; named ones and other types are not read.
    if (!entry.type.isNumber) continue;
    // Handled before the test for a numbered name, because ReadStringBlock gets the name whole and
    // adds to strings_ itself.
    if (entry.type.number == kResourceString) {
      ReadStringBlock(entry.name, entry.data, strings_);
      continue;
    }
    if (!entry.name.isNumber) continue;
    const UINT id = entry.name.number;
    switch (entry.type.number) {
      case kResourceDialog: AddOnce(dialogs_, id, ReadDialogTemplate(id, entry.data), "dialog", file); break;
      case kResourceBitmap:
        CheckBitmap(id, entry.data);
        AddOnce(bitmaps_, id, std::vector<BYTE>(entry.data.begin(), entry.data.end()), "bitmap", file);
        break;
      case kResourceIcon: AddOnce(images, id, entry.data, "icon image", file); break;
      case kResourceGroupIcon: AddOnce(groups, id, entry.data, "icon", file); break;
    }
  }
  const IconImageLookup imageOf = [&images](WORD number) -> std::optional<std::span<const BYTE>> {
    const auto found = images.find(number);
    if (found == images.end()) return std::nullopt;
    return found->second;
  };
  // Runs after the loop, since a group may come before its images in the file. One group that
  // names a missing image fails the whole bundle.
  for (const auto& [id, group] : groups) icons_[id] = AssembleIconFile(id, group, imageOf);
}

std::unique_ptr<ModuleResources> ModuleResources::Read(const ZlResourceBundle& bundle, std::string* error) {
  // The constructor is private, so make_unique could not reach it. The name is set before reading
  // because the error messages use it.
  std::unique_ptr<ModuleResources> resources(new ModuleResources);
  resources->name_ = bundle.name;
  try {
    resources->Read(std::span<const BYTE>(bundle.bytes, bundle.size));
  } catch (const ResourceFormatError& failure) {
    *error = failure.what();
    return nullptr;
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
  // A failure is not cached: the next call for the module reads the bundle again.
  if (resources == nullptr) return nullptr;
  // Entries are never removed and the map holds pointers, so the returned address stays valid as
  // the cache grows.
  return cache.emplace(bundle->digest, std::move(resources)).first->second.get();
}

const DialogTemplate* ModuleResources::Dialog(UINT id) const {
  const auto it = dialogs_.find(id);
  return it == dialogs_.end() ? nullptr : &it->second;
}

const WString* ModuleResources::String(UINT id) const {
  const auto it = strings_.find(id);
  return it == strings_.end() ? nullptr : &it->second;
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
