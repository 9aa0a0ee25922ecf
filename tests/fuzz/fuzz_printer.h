// One printer of the fuzz process's own, in a printer store in the scratch folder: its
// driver "M" has a capability file and a configuration INI, and the targets rewrite the
// files it reads before each input.
#pragma once

#include <filesystem>
#include <string_view>

#include "interface/win_types.h"

namespace zl::fuzz {

struct FuzzPrinter {
  HANDLE handle;
  std::filesystem::path capabilityFile;  // the installed capability file
  std::filesystem::path windowsFolder;   // where INI files named without a folder lie
};

// Installed on first use; the capability file was found once, as a sheet finds it.
const FuzzPrinter& Printer();

void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zl::fuzz
