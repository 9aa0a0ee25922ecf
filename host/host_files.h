// The files the host's commands read and write for the user: an input is named in every
// error about it, and an output is either written whole or left as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zl::host {

// The whole file; a folder, a missing or an unreadable file is a HostError naming it.
std::string ReadInputFile(const std::filesystem::path& file);

// Writes bytes to file. A regular file (or a name that names nothing yet) is written aside
// and then put in place, so a failed write leaves the old file and no other behind; a
// device or a pipe (/dev/null, /dev/stdout) is written as it is; a folder is refused.
// Failures are HostErrors naming the file.
void WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zl::host
