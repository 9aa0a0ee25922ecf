#include "posix/native_path.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "common/utf8.h"
#include "posix/case_fold.h"

namespace zl::posix {
namespace {

bool Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

// The name of the folder's entry that is name but for case; nothing when none is.
std::optional<std::string> EntryIgnoringCase(const std::string& folder, const std::string& name) {
  const WString wanted = FromUtf8(name);
  std::optional<std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    std::string entryName = entry.path().filename().string();
    if (EqualsIgnoringCase(FromUtf8(entryName), wanted) && (!found || entryName < *found)) found = std::move(entryName);
  }
  return found;
}

}  // namespace

std::string FoundIgnoringCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string found;
  std::size_t start = 0;
  if (path.front() == '/') {
    found = "/";
    start = 1;
  }
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    const bool more = end < path.size();
    if (!part.empty() && part != "." && part != ".." && !Exists(found + part)) {
      const std::optional<std::string> entry = EntryIgnoringCase(found, part);
      if (!entry) return found + path.substr(start);
      found += *entry;
    } else {
      found += part;
    }
    if (more) found += '/';
    start = end + 1;
  }
  return found;
}

std::string SlashedPath(const WCHAR* path) {
  if (path == nullptr) return {};
  std::string native = ToUtf8(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

std::string NativePath(const WCHAR* path) { return FoundIgnoringCase(SlashedPath(path)); }

}  // namespace zl::posix
