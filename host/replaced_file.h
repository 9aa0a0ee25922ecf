// Files the host writes whole: written beside their place and then renamed over it, so that
// a reader never finds half a file and a failed write leaves nothing behind.
#pragma once

#include <filesystem>
#include <string>

namespace zl::host {

// A path from UTF-8 text, as scenarios and the command line give names on both systems.
std::filesystem::path Utf8Path(const std::string& text);
// A path as UTF-8 text.
std::string PathText(const std::filesystem::path& path);

// Puts bytes in place of path. Only a regular file is replaced; anything else of that name
// (a folder, a link) is refused. Throws a HostError naming the file.
void ReplaceFileWith(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zl::host
