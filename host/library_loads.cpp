/*
 * Puts itself in front of the platform's library port and forwards each call to the port it
 * replaced. The three ways of loading pass their result through Counted, which tallies successful
 * loads by file name. Releases are not subtracted, so the tally tells loads made, not libraries
 * still held.
 */
#include "library_loads.h"

#include <filesystem>

#include "common/utf8.h"
#include "platform/platform.h"

namespace zl::host {

// The old port is kept before the pointer is replaced; the other way round, calls would be
// forwarded to this object itself.
LibraryLoads::LibraryLoads() : adapter_(platform().library) { platform().library = this; }

LibraryLoads::~LibraryLoads() { platform().library = adapter_; }

// A library mapped for its resources has no module path of its own; the path it was
// loaded from names it then.
HMODULE LibraryLoads::Counted(HMODULE library, const WCHAR* path) {
  if (library == nullptr) return library;
  WString loaded = adapter_->ModulePath(library);
  if (loaded.empty() && path != nullptr) loaded = path;
  // The folder is dropped from the key: /a/libx.so and /b/libx.so add to one count.
  const std::string fileName = std::filesystem::path(ToUtf8(loaded)).filename().string();
  ++loads_[fileName];
  handles_[fileName] = library;
  return library;
}

HMODULE LibraryLoads::Load(const WCHAR* nameOrPath) { return Counted(adapter_->Load(nameOrPath), nameOrPath); }

HMODULE LibraryLoads::LoadFromFolder(const WCHAR* fullPath) {
  return Counted(adapter_->LoadFromFolder(fullPath), fullPath);
}

HMODULE LibraryLoads::LoadResources(const WCHAR* fullPath) {
  return Counted(adapter_->LoadResources(fullPath), fullPath);
}

void* LibraryLoads::FindExport(HMODULE library, const char* name) { return adapter_->FindExport(library, name); }

void LibraryLoads::Release(HMODULE library) { adapter_->Release(library); }

WString LibraryLoads::ModulePath(HMODULE library) { return adapter_->ModulePath(library); }

std::size_t LibraryLoads::LoadsOf(const std::string& fileName) const {
  const auto found = loads_.find(fileName);
  return found == loads_.end() ? 0 : found->second;
}

HMODULE LibraryLoads::LatestLoadOf(const std::string& fileName) const {
  const auto found = handles_.find(fileName);
  return found == handles_.end() ? nullptr : found->second;
}

}  // namespace zl::host
