// A printer driver described by its setup information (INF) file, read through the
// system's setup functions as the printer installation reads it (Windows build only).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "install/installation.h"

namespace zl::host {

// The driver of model (the INF's first model for this machine's architecture when empty)
// as the spooler installs it: the data file and every other file the model's CopyFiles
// sections copy, each found in the INF's folder or else in one of fileFolders (in order).
// A model that names no driver file of its own runs on the system's PostScript driver.
// Throws a HostError naming the fault of a broken INF or a missing file.
DriverInstall DriverFromInf(const std::filesystem::path& inf, const std::string& model,
                            const std::vector<std::filesystem::path>& fileFolders);

}  // namespace zl::host
