// Reading a PPD file with libcups' PPD reader.
#pragma once

#include <filesystem>
#include <string>

#include "ppd/ppd_model.h"

namespace zl::host {

// Reads a PPD file, each feature's default as the PPD marks it. A file that cannot be read
// or that the reader refuses throws a HostError of one line naming the file, the fault and
// the line where the reader met it.
PpdModel ReadPpd(const std::filesystem::path& file);

// The PPD's text, a gzip-compressed file (as Debian ships many) decompressed; a HostError
// naming the file when it cannot be read.
std::string ReadPpdText(const std::filesystem::path& file);

}  // namespace zl::host
