/*
 * Builds one folder named after the process id, so fuzz processes running side by side do not
 * share files.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <string>

namespace zl::fuzz {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    const fs::path memory = "/dev/shm";
    const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
    path_ = base / ("zlfuzz-" + std::to_string(getpid()));
    fs::create_directories(path_);
  }
  ~Folder() {
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor ends the process.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

const fs::path& ScratchFolder() {
  static const Folder folder;
  return folder.Path();
}

}  // namespace zl::fuzz
