#include "library_loads.h"

#include <filesystem>

#include "common/utf8.h"
#include "platform/platform.h"

namespace zl::host {

LibraryLoads::LibraryLoads() : adapter_(platform().library) { platform().library = this; }

LibraryLoads::~LibraryLoads() { platform().library = adapter_; }

HMODULE LibraryLoads::Load(const WCHAR* nameOrPath) {
  HMODULE library = adapter_->Load(nameOrPath);
  if (library == nullptr) return library;
  const std::string fileName = std::filesystem::path(ToUtf8(adapter_->ModulePath(library))).filename().string();
  ++loads_[fileName];
  handles_[fileName] = library;
  return library;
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
