/*
 * Converts paths to and from UTF-8 and checks what a name holds before WriteOutputFile takes the
 * bytes.
 */
#include "replaced_file.h"

#include "host_error.h"
#include "host_files.h"

namespace zl::host {
namespace fs = std::filesystem;

fs::path Utf8Path(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::string PathText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

void ReplaceFileWith(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  // symlink_status looks at a link itself, so a link to a regular file is refused too; a missing
  // path passes.
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::exists(status) && !fs::is_regular_file(status))
    throw HostError("cannot write " + PathText(path) + ": it is no regular file");
  WriteOutputFile(path, bytes);
}

}  // namespace zl::host
