#include "posix/colour/system_profiles.h"

#include <filesystem>
#include <system_error>

#include "posix/atomic_file.h"

namespace zl::posix::colour {

bool SeedColourDirectory(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return false;
  const fs::path target = fs::path(directory) / kSystemSrgbProfileName;
  if (fs::exists(target, error)) return true;
  std::string bytes;
  if (ReadWholeFile(ZL_SYSTEM_SRGB_PROFILE, bytes) != 0) return false;
  return ReplaceFileAtomically(target.string(), bytes) == 0;
}

}  // namespace zl::posix::colour
