// A temporary folder (under TMPDIR) of a benchmark's own, removed at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/utf8.h"

namespace zl::bench {

class BenchFolder {
 public:
  // prefix names the folder, so that a leftover says whose it was.
  explicit BenchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  // The path of a file in the folder, as the ports take it.
  std::u16string File(const std::string& name) const { return FromUtf8((path_ / name).string()); }

 private:
  std::filesystem::path path_;
};

}  // namespace zl::bench
